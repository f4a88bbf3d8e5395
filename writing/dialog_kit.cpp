/*
 * Builds the shared pieces of the works and favourites dialogs: fixed-size buttons, right-aligned
 * button rows, 12-pixel 宋体 and the other 宋体 sizes, the 确定 and cancel pair, and the whole layout
 * that asks before deleting. confirmButtons is built from buttonRow and button, and clearingLayout
 * is built from caption and confirmButtons, so a dialog gets its layout by nesting these calls.
 * contentBox and titleBox set up editors; appendEntry writes a new entry to the store before it
 * touches the list box, and checksPass runs a dialog's checks in order.
 */
#include "writing/dialog_kit.h"

#include "common/files.h"
#include "ui/dialogs.h"

#include <QGridLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtMath>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace dialogkit {
ui::Button* button(ui::Form* form, const QString& name, const QString& caption)
{
    auto* b = new ui::Button(form, name, caption);
    // Every dialog button is 80 by 27 pixels, whatever its caption, so the buttons in a row are
    // all the same size.
    b->widget()->setFixedSize(80, 27);
    return b;
}

QHBoxLayout* buttonRow(QBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The stretch goes in before any button, so the buttons added later sit at the right end of
    // the row.
    row->addStretch(1);
    into->addLayout(row);
    return row;
}

ui::Label* caption(ui::Form* form, const QString& name, const QString& text)
{
    return new ui::Label(form, name, text);
}

QFont songti(int pixels)
{
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(pixels);
    return f;
}

void confirmButtons(ui::Form* form, QBoxLayout* column, const QString& escapeCaption, ui::Button*& suiButton1,
                    ui::Button*& suiButton2)
{
    auto* row = buttonRow(column);
    MAKE_BY(suiButton1, button, form, QStringLiteral("确定"));
    MAKE_BY(suiButton2, button, form, escapeCaption);
    row->addWidget(suiButton1->widget());
    row->addWidget(suiButton2->widget());
    form->setDefaultButton(suiButton1);
    form->setCancelButton(suiButton2);
}

void clearingLayout(ui::Form* form, const QString& warning, ui::Label*& Label2, ui::Label*& Label1,
                    ui::Button*& suiButton1, ui::Button*& suiButton2)
{
    form->setCaption(QStringLiteral("清除收藏"));
    form->setClientSize(360, 150);
    // Everything after this is nested in this column on the form's container; the margins are 16
    // left and right, 14 top and 10 bottom.
    auto* column = new QVBoxLayout(form->container());
    column->setContentsMargins(16, 14, 16, 10);
    auto* text = new QHBoxLayout;
    MAKE_BY(Label2, caption, form, QStringLiteral("注意："));
    Label2->label()->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    MAKE_BY(Label1, caption, form, warning);
    Label1->label()->setWordWrap(true);
    // 注意： stays top-aligned with stretch 0 while the warning takes stretch 1 and the rest of the
    // width, so a long warning wraps under itself and not under the label.
    text->addWidget(Label2->widget(), 0, Qt::AlignTop);
    text->addWidget(Label1->widget(), 1);
    column->addLayout(text);
    // The stretch pushes the button row to the bottom of the 150-pixel client area.
    column->addStretch(1);
    confirmButtons(form, column, QStringLiteral("取消"), suiButton1, suiButton2);
}

void contentBox(ui::RichEdit* box)
{
    box->editor()->setFrameShape(QFrame::NoFrame);
    // The document's default font covers text with no font of its own; the widget font is set to
    // the same 宋体 as well.
    box->editor()->document()->setDefaultFont(songti(12));
    box->editor()->setFont(songti(12));
    box->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void titleBox(ui::Memo* box, int pixels, int mostLines)
{
    QPlainTextEdit* e = box->editor();
    e->setFont(songti(pixels));
    e->setLineWrapMode(QPlainTextEdit::NoWrap); // one title line is one line of the box
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Sums the heights of the first `mostLines` blocks, and with NoWrap each block is one line:
    // with mostLines 4 and six lines only four count, so the box stays four lines high and
    // scrolls. An empty box still has one block, so it is one line high.
    const auto fit = [e, mostLines] {
        QTextDocument* doc = e->document();
        // QPlainTextEdit lays out its document with QPlainTextDocumentLayout, so this cast holds
        // for this editor.
        const auto* lines = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
        qreal height = 0;
        int n = 0;
        for (QTextBlock b = doc->begin(); b.isValid() && n < mostLines; b = b.next(), ++n)
            height += lines->blockBoundingRect(b).height();
        const QMargins m = e->contentsMargins();
        // Adds the document margin above and below, the widget's content margins and one pixel;
        // qCeil rounds the fractional line heights up so the last line is not cut off.
        e->setFixedHeight(qCeil(height + 2 * doc->documentMargin()) + m.top() + m.bottom() + 1);
    };
    // The document reports every change, the user's and those made from code alike.
    QObject::connect(e->document(), &QTextDocument::contentsChanged, e, fit);
    // Run once now so the box has its height before the first change arrives.
    fit();
}

void samePlace(QHBoxLayout* row, ui::Button* first, ui::Button* second)
{
    // Both buttons share cell (0,0) of a grid with no margins, so whichever one is visible takes
    // the same spot in the row.
    auto* place = new QGridLayout;
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(first->widget(), 0, 0);
    place->addWidget(second->widget(), 0, 0);
    row->addLayout(place);
}

bool appendEntry(const userlists::UserList& store, ui::ListBox* list, const QString& title,
                 const QList<QByteArray>& fields, const QString& fullMessage)
{
    // The new entry goes at the current count, e.g. position 5 when the list has 5 entries;
    // slotNumber decides whether that position has a slot.
    const int position = list->count();
    if (!userlists::slotNumber(position)) {
        ui::showMessage(fullMessage, ui::MessageIcon::Warning);
        return false;
    }
    // The slot files (the title first, then the fields) and the new list are committed as one
    // batch on the store's journal file before the list box changes, so if the commit throws, the
    // box is left as it was.
    userlists::StagedWrites batch(store.journalFile());
    store.stageSlot(batch, position, QList<QByteArray>{userlists::plainBytes(title)} + fields);
    store.stageList(batch, list->items() << title);
    batch.commit();
    list->addItem(title);
    list->setItemIndex(position);
    return true;
}

bool checksPass(std::initializer_list<std::pair<bool, QString>> passedOrMessage)
{
    // Each pair is (passed, message); the first failure stops the loop, so later messages never
    // show, and an empty list returns true.
    for (const auto& [passed, message] : passedOrMessage) {
        if (passed) continue;
        ui::showMessage(message);
        return false;
    }
    return true;
}

} // namespace dialogkit
