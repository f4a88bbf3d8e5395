// The toolbars of the nine viewer pages: line spacing and water lines, whose toolbars follow
// each other, the size box, font and colour of each page, and the edit buttons. The rules are
// the page's own.
#include "library/viewer_page.h"
#include "shell/form1.h"
#include "shell/notepad.h"

void TForm1::N33Click() { ViewerPage::spacingChosen(viewerPages(), 0); }
void TForm1::N38Click() { ViewerPage::spacingChosen(viewerPages(), 1); }
void TForm1::N39Click() { ViewerPage::spacingChosen(viewerPages(), 2); }

void TForm1::N44Click() { pageOf(n44).waterLinesClicked(viewerPages()); }
void TForm1::ra4Click() { pageOf(ra4).waterLinesClicked(viewerPages()); }
void TForm1::rr4Click() { pageOf(rr4).waterLinesClicked(viewerPages()); }
void TForm1::rrr4Click() { pageOf(rrr4).waterLinesClicked(viewerPages()); }
void TForm1::rw4Click() { pageOf(rw4).waterLinesClicked(viewerPages()); }
void TForm1::rww4Click() { pageOf(rww4).waterLinesClicked(viewerPages()); }
void TForm1::rd4Click() { pageOf(rd4).waterLinesClicked(viewerPages()); }
void TForm1::rdd4Click() { pageOf(rdd4).waterLinesClicked(viewerPages()); }
void TForm1::rddd4Click() { pageOf(rddd4).waterLinesClicked(viewerPages()); }

void TForm1::SpinEdit1Change() { pageOf(SpinEdit1).sizeChanged(); }
void TForm1::SpinEdit2Change() { pageOf(SpinEdit2).sizeChanged(); }
void TForm1::SpinEdit3Change() { pageOf(SpinEdit3).sizeChanged(); }
void TForm1::SpinEdit4Change() { pageOf(SpinEdit4).sizeChanged(); }
void TForm1::SpinEdit5Change() { pageOf(SpinEdit5).sizeChanged(); }
void TForm1::SpinEdit6Change() { pageOf(SpinEdit6).sizeChanged(); }
void TForm1::SpinEdit7Change() { pageOf(SpinEdit7).sizeChanged(); }
void TForm1::SpinEdit8Change() { pageOf(SpinEdit8).sizeChanged(); }
void TForm1::SpinEdit9Change() { pageOf(SpinEdit9).sizeChanged(); }

void TForm1::FlatSpeedButton26Click()
{
    if (notepad) notepad->show();
}

void TForm1::FlatSpeedButton9Click(const ui::Panel* toolbar) { pageOf(toolbar).cutClicked(); }
void TForm1::FlatSpeedButton10Click(const ui::Panel* toolbar) { pageOf(toolbar).copyClicked(); }
void TForm1::FlatSpeedButton11Click(const ui::Panel* toolbar) { pageOf(toolbar).pasteClicked(); }

void TForm1::FlatSpeedButton12Click() { pageOf(FlatSpeedButton12).fontClicked(); }
void TForm1::FlatSpeedButton16Click() { pageOf(FlatSpeedButton16).fontClicked(); }
void TForm1::FlatSpeedButton21Click() { pageOf(FlatSpeedButton21).fontClicked(); }
void TForm1::FlatSpeedButton31Click() { pageOf(FlatSpeedButton31).fontClicked(); }
void TForm1::FlatSpeedButton36Click() { pageOf(FlatSpeedButton36).fontClicked(); }
void TForm1::FlatSpeedButton41Click() { pageOf(FlatSpeedButton41).fontClicked(); }
void TForm1::FlatSpeedButton46Click() { pageOf(FlatSpeedButton46).fontClicked(); }
void TForm1::FlatSpeedButton51Click() { pageOf(FlatSpeedButton51).fontClicked(); }
void TForm1::FlatSpeedButton56Click() { pageOf(FlatSpeedButton56).fontClicked(); }

void TForm1::FlatSpeedButton13Click() { pageOf(FlatSpeedButton13).colourClicked(); }
void TForm1::FlatSpeedButton17Click() { pageOf(FlatSpeedButton17).colourClicked(); }
void TForm1::FlatSpeedButton22Click() { pageOf(FlatSpeedButton22).colourClicked(); }
void TForm1::FlatSpeedButton32Click() { pageOf(FlatSpeedButton32).colourClicked(); }
void TForm1::FlatSpeedButton37Click() { pageOf(FlatSpeedButton37).colourClicked(); }
void TForm1::FlatSpeedButton42Click() { pageOf(FlatSpeedButton42).colourClicked(); }
void TForm1::FlatSpeedButton47Click() { pageOf(FlatSpeedButton47).colourClicked(); }
void TForm1::FlatSpeedButton52Click() { pageOf(FlatSpeedButton52).colourClicked(); }
void TForm1::FlatSpeedButton57Click() { pageOf(FlatSpeedButton57).colourClicked(); }
