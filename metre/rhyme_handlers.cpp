// The rhyme books of the composition section: book tabs, rhyme groups and text sizes.
#include "shell/form1.h"

#include "common/files.h"
#include "metre/tables/rhyme_books.h"
#include "shell/form1_state.h"
#include "ui/rtf/rtf.h"

#include <QTextDocument>

using metre::RhymeBook;
using metre::RhymeBookId;
using metre::RhymeGroup;
using metre::RhymeLayout;

namespace {

void setRhymeTextSize(ui::RichEdit* view, int radio) { view->setWholeSize(metre::rhymeTextSizes()[radio]); }

// The position of the ticked size radio, or -1 when none is ticked.
int tickedRhymeSize(const TForm1& f)
{
    const ui::RadioButton* const radios[] = {f.suiRadioButton4, f.suiRadioButton5, f.suiRadioButton6,
                                             f.suiRadioButton7, f.suiRadioButton8, f.suiRadioButton9};
    for (int i = 0; i < 6; ++i)
        if (radios[i]->checked()) return i;
    return -1;
}

// 韵部 (yun3) or 平声 and 仄声 (yun1, yun2); the two take the same place.
void showRhymePanels(TForm1& f, RhymeLayout layout)
{
    const bool whole = layout == RhymeLayout::Whole;
    f.yun3->setVisible(whole);
    f.yun1->setVisible(!whole);
    f.yun2->setVisible(!whole);
}

enum class Load {
    Always,     // a group picked in its box
    UnlessShown // a tab that shows its box's group: only when its views hold other text
};

// Whether each view holds the text of its document (the sizes the radios set aside).
bool viewsHold(const QList<ui::RichEdit*>& views, const QList<QByteArray>& documents)
{
    for (int i = 0; i < views.size(); ++i) {
        QTextDocument document;
        rtf::read(documents[i], document);
        if (document.toPlainText().remove(QChar::ObjectReplacementCharacter) != views[i]->plainText()) return false;
    }
    return true;
}

// Loads the group at the combo's position. A book whose groups choose their own panels
// shows them first. Every document is then read before any view changes, so a missing
// one leaves all the texts as they were: the two halves never show different groups.
// The group shows at the ticked size, whatever sizes its documents set themselves.
void loadRhymeGroup(TForm1& f, RhymeBookId id, const ui::ComboBox* combo, Load when = Load::Always)
{
    const RhymeBook& book = metre::rhymeBook(id);
    const RhymeGroup* group = metre::rhymeGroup(book, combo->itemIndex());
    if (!group) return;
    if (book.groupShowsPanels) showRhymePanels(f, group->layout);

    QList<QByteArray> documents;
    for (const QString& path : metre::rhymeDocumentPaths(book, *group)) documents << files::readBytes(path);
    const QList<ui::RichEdit*> views =
        group->layout == RhymeLayout::Whole ? QList<ui::RichEdit*>{f.yunbu} : QList<ui::RichEdit*>{f.pingsheng, f.zesheng};
    if (when == Load::UnlessShown && viewsHold(views, documents)) return;
    const int size = tickedRhymeSize(f);
    for (int i = 0; i < views.size(); ++i) {
        views[i]->loadFromBytes(documents[i]);
        if (size >= 0) setRhymeTextSize(views[i], size);
    }
}

// The radio's size over every character of the three views, sizes the documents set
// themselves included.
void setRhymeTextSize(TForm1& f, int radio)
{
    for (ui::RichEdit* view : {f.yunbu, f.pingsheng, f.zesheng}) setRhymeTextSize(view, radio);
}

} // namespace

// Shows the chosen book's combo and panels. Views that already show the group its box
// names keep their text; views that hold other text (another book's group, or none yet)
// get that group, so a box never names one group over the text of another. While the
// window is restored the views hold the last run's text, which showed the restored groups:
// nothing is read then (see showRestoredRhymeGroup).
void TForm1::suiTabControl1Change()
{
    const int tab = suiTabControl1->tabIndex();
    const RhymeBook* book = metre::rhymeBookAt(tab);
    if (!book) return;
    ui::ComboBox* const combos[] = {s1, s2, s3, s4};
    for (int i = 0; i < 4; ++i) combos[i]->setVisible(i == tab);
    showRhymePanels(*this, book->tabLayout);
    if (createdUpTo_ == StartStep::CheckStates) return; // the tabs are being restored
    loadRhymeGroup(*this, RhymeBookId(tab), combos[tab], Load::UnlessShown);
}

void TForm1::showRestoredRhymeGroup()
{
    const RhymeBook* book = metre::rhymeBookAt(suiTabControl1->tabIndex());
    if (!book || !book->groupShowsPanels) return;
    const ui::ComboBox* const combos[] = {s1, s2, s3, s4};
    if (const RhymeGroup* group = metre::rhymeGroup(*book, combos[suiTabControl1->tabIndex()]->itemIndex()))
        showRhymePanels(*this, group->layout);
}

void TForm1::s1Change() { loadRhymeGroup(*this, RhymeBookId::Pingshui, s1); }
void TForm1::s2Change() { loadRhymeGroup(*this, RhymeBookId::Ci, s2); }
void TForm1::s3Change() { loadRhymeGroup(*this, RhymeBookId::Qu, s3); }
void TForm1::s4Change() { loadRhymeGroup(*this, RhymeBookId::Xin, s4); }

void TForm1::suiRadioButton4Click() { setRhymeTextSize(*this, 0); }
void TForm1::suiRadioButton5Click() { setRhymeTextSize(*this, 1); }
void TForm1::suiRadioButton6Click() { setRhymeTextSize(*this, 2); }
void TForm1::suiRadioButton7Click() { setRhymeTextSize(*this, 3); }
void TForm1::suiRadioButton8Click() { setRhymeTextSize(*this, 4); }
void TForm1::suiRadioButton9Click() { setRhymeTextSize(*this, 5); }

void TForm1::showTickedRhymeSize()
{
    const int size = tickedRhymeSize(*this);
    if (size >= 0) setRhymeTextSize(*this, size);
}
