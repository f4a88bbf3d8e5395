// A library of the plugin's name that is no Qt plugin at all: what the programs loaded by a
// bare symbol before they checked what a plugin is.
extern "C" __attribute__((visibility("default"))) void* velmoraPrinter()
{
    return nullptr;
}
