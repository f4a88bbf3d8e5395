#include "tools/datatree/datatree.h"

void writeRhymeBooks(DataTree&) {}
