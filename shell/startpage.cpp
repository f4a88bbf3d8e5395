#include "shell/startpage.h"

#include "common/inifile.h"

TForm8::TForm8(ShowSection showSection, const QString&) : ui::Form("Form8"), showSection_(std::move(showSection)) { create(); }
TForm8::~TForm8() = default;
void TForm8::FormCreate() {}
void TForm8::FormClose(ui::CloseAction&) {}
void TForm8::choose(int) {}
void TForm8::FlatSpeedButton1Click() {}
void TForm8::FlatSpeedButton2Click() {}
void TForm8::FlatSpeedButton3Click() {}
void TForm8::FlatSpeedButton4Click() {}
void TForm8::FlatSpeedButton11Click() {}
void TForm8::FlatSpeedButton13Click() {}
void TForm8::FlatSpeedButton14Click() {}
void TForm8::FlatSpeedButton15Click() {}
void TForm8::FlatSpeedButton16Click() {}
void TForm8::FlatSpeedButton17Click() {}
void TForm8::suiURLLabel16Click() {}
void TForm8::suiURLLabel17Click() {}
