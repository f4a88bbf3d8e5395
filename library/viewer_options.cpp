// The spacing radios of the nine viewer pages, whose toolbars follow each other, and the
// notepad button. The rules are the page's own (library/viewer_page.h); the page takes the
// clicks of its other toolbar buttons itself.
#include "library/viewer_page.h"
#include "shell/form1.h"
#include "shell/notepad.h"

void TForm1::N33Click() { ViewerPage::spacingChosen(viewerPages(), 0); }
void TForm1::N38Click() { ViewerPage::spacingChosen(viewerPages(), 1); }
void TForm1::N39Click() { ViewerPage::spacingChosen(viewerPages(), 2); }

void TForm1::FlatSpeedButton26Click()
{
    if (notepad) notepad->show();
}
