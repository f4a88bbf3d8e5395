#include "tools/datatree/datatree.h"

void writeAssistantFiles(DataTree&) {}
