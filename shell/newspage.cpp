#include "shell/newspage.h"

#include "common/inifile.h"

TForm13::TForm13(const QString&) : ui::Form("Form13") { create(); }
TForm13::~TForm13() = default;
void TForm13::FormCreate() {}
void TForm13::FormClose(ui::CloseAction&) {}
void TForm13::suiButton3Click() { close(); }
