#include "shell/splash.h"

TForm2::TForm2() : ui::Form("Form2") { create(); }
void TForm2::Timer1Timer() { close(); }
void TForm2::Image1Click() { close(); }
