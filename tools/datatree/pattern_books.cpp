#include "tools/datatree/datatree.h"

void writePatternBooks(DataTree&) {}
