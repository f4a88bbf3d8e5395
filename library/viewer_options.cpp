// Options shared by the nine viewer pages: line spacing and water lines, whose toolbars
// follow each other, and the size box of each page. The rules are the page's own.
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
