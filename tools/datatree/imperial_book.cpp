#include "tools/datatree/datatree.h"

void writeImperialBook(DataTree&) {}
