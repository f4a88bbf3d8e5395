#include "tools/datatree/datatree.h"

void writeShellFiles(DataTree&) {}
