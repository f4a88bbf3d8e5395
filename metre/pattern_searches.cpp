// Name searches of the composition section: the common ci tunes (Edit3) and the imperial
// book (Edit7).
#include "metre/composition.h"
#include "metre/tables/common_ci_search.h"
#include "shell/form1.h"

#include "common/files.h"

namespace {

// A hit in the imperial book: the view switches to the entry's list, the typed name becomes
// the title line, the two documents fill the panes, and the entry's row is selected. Both
// documents are read first, so a missing one changes nothing at all.
void showImperialHit(TForm1& form, const metre::ImperialHit& hit, const QString& typed)
{
    const auto paths = hit.documentPaths();
    const QByteArrayList documents = files::readEach({paths[0], paths[1]});
    const bool first = hit.list == metre::ImperialList::First;
    (first ? form.Button7 : form.Button8)->click();
    form.FlatEdit1->setText(typed);
    form.RichEdit12->loadFromBytes(documents[0]);
    form.RichEdit13->loadFromBytes(documents[1]);
    (first ? form.suiListBox14 : form.suiListBox15)->setItemIndex(hit.row);
}

} // namespace

void TForm1::suiButton1Click()
{
    const int row = metre::findCommonTune(Edit3->text());
    if (row < 0) {
        suiMessageDialog4->showModal();
        return;
    }
    metre::loadPatternEntry(*this, metre::PatternBookId::CommonCi, row);
    suiListBox12->setItemIndex(row);
}

// The visible 查找 button: volumes 26 to 30, then the search of the hidden button.
void TForm1::FlatButton7Click()
{
    const QString typed = Edit7->text();
    if (const auto hit = metre::findImperialInLateVolumes(typed))
        showImperialHit(*this, *hit, typed);
    else
        FlatButton5->click();
}

// Volumes 1 to 25; it owns the not-found message.
void TForm1::FlatButton5Click()
{
    const QString typed = Edit7->text();
    if (const auto hit = metre::findImperialInEarlyVolumes(typed))
        showImperialHit(*this, *hit, typed);
    else
        suiMessageDialog3->showModal();
}
