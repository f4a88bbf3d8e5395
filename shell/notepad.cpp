#include "shell/notepad.h"

#include "common/inifile.h"

TForm18::TForm18(const QString&) : ui::Form("Form18") { create(); }
TForm18::~TForm18() = default;
void TForm18::FormCreate() {}
void TForm18::FormClose(ui::CloseAction&) {}
void TForm18::saveOnExit() {}
void TForm18::save() {}
