#include "common/codec.h"
#include "common/fileerror.h"
#include "tests/harness/fakes.h"
#include "ui/application.h"
#include "ui/comctrls.h"
#include "ui/forms.h"
#include "ui/menus.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"
#include "ui/rtf/rtf.h"
#include "ui/viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPdfWriter>
#include <QScrollBar>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

class Panes : public harness::UiTest {
protected:
    ui::Form form{"TForm1"};
};

TEST_F(Panes, ViewerReadsAndWritesCodePage936WithCrLf)
{
    harness::WorkFolder wf;
    wf.write("tem/13.dat", cp936::encode(QStringLiteral("床前明月光\r\n疑是地上霜")));
    ui::Viewer viewer(&form, "memo2");
    viewer.loadFromFile("Tem\\13.dat");
    EXPECT_EQ(viewer.text(), QStringLiteral("床前明月光\n疑是地上霜"));
    viewer.saveToFile("tem\\13.dat");
    EXPECT_EQ(wf.read("tem/13.dat"), cp936::encode(QStringLiteral("床前明月光\r\n疑是地上霜")));
}

TEST_F(Panes, RichEditReadsAFileThatIsNotRtfAsPlainTextAndSavesRtf)
{
    harness::WorkFolder wf;
    wf.write("tem/11.dat", cp936::encode(QStringLiteral("○○●●○")));
    ui::RichEdit edit(&form, "RichEdit8");
    edit.loadFromFile("Tem\\11.dat");
    EXPECT_EQ(edit.plainText(), QStringLiteral("○○●●○"));
    edit.saveToFile("tem\\11.dat");
    EXPECT_TRUE(wf.read("tem/11.dat").startsWith("{\\rtf"));
    ui::RichEdit again(&form, "RichEdit9");
    again.loadFromFile("tem\\11.dat");
    EXPECT_EQ(again.plainText(), QStringLiteral("○○●●○"));
}

// A pane with its own line spacing shows every paragraph of what it loads at that spacing: the
// paragraphs of a table's cells and the one after the table, text that is not RTF, a text
// loaded after another, and its alignment kept beside it.
TEST_F(Panes, RichEditSpacesEveryParagraphItLoads)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int blocks; // at least this many
    };
    const Case cases[] = {
        {"paragraphs", "{\\rtf1\\ansi one\\par two\\par {\\b three}\\par\\qc four\\par}", 4},
        {"a table last", "{\\rtf1\\ansi before\\par\\trowd\\cellx1000\\cellx2000 a\\cell\\cell\\row}", 4},
        {"a table between", "{\\rtf1\\ansi\\trowd\\cellx1000 a\\par b\\cell\\row\\pard after\\par}", 3},
        {"not rtf", "one\r\ntwo\r\n", 2},
        {"empty", "{\\rtf1\\ansi}", 1},
    };
    ui::RichEdit edit(&form, "RichEdit1");
    edit.setLineSpacing(80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit.loadFromBytes(c.bytes);
        const QTextDocument* doc = edit.editor()->document();
        int blocks = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++blocks) {
            EXPECT_EQ(b.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight)) << "block " << blocks;
            EXPECT_EQ(b.blockFormat().lineHeight(), 80) << "block " << blocks;
        }
        EXPECT_GE(blocks, c.blocks);
        EXPECT_FALSE(doc->isUndoAvailable());
    }
    edit.loadFromBytes("{\\rtf1\\ansi\\qc centred\\par}");
    EXPECT_EQ(edit.editor()->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(edit.editor()->document()->begin().blockFormat().lineHeight(), 80);
}

// A document saved with no change since it was loaded is saved as the RTF it was loaded from
// (a large one is not written out again); any change to its text or formats, the pane's own
// line spacing included, is saved through the writer.
TEST_F(Panes, RichEditSavesTheRtfItLoadedUntilItsTextChanges)
{
    const QByteArray loaded = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                              "\\f0\\fs24 old {\\b bold}\\par second\\par}";
    struct Case {
        const char* what;
        std::function<void(ui::RichEdit&)> change; // empty: none
        const char* shown;                          // the text read back from what is saved
        bool firstBold = false;                     // and whether its first word is bold
    };
    const Case cases[] = {
        {"unchanged", {}, "old bold\nsecond"},
        {"typed into", [](ui::RichEdit& e) { e.editor()->textCursor().insertText("new "); }, "new old bold\nsecond"},
        {"a format set", [](ui::RichEdit& e) { e.selectAll(); e.setSelBold(true); }, "old bold\nsecond", true},
        {"lines spaced", [](ui::RichEdit& e) { e.setLineSpacing(80); }, "old bold\nsecond"},
        {"text set", [](ui::RichEdit& e) { e.setPlainText("plain"); }, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::RichEdit edit(&form, "RichEdit1");
        edit.loadFromBytes(loaded);
        if (c.change) c.change(edit);
        const QByteArray saved = edit.toRtf();
        if (c.change) EXPECT_NE(saved, loaded);
        else EXPECT_EQ(saved, loaded);
        ui::RichEdit again(&form, "RichEdit2");
        again.loadFromBytes(saved);
        EXPECT_EQ(again.plainText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(again.editor()->document()->begin().begin().fragment().charFormat().font().bold(), c.firstBold);
    }
    ui::RichEdit plain(&form, "RichEdit3");
    plain.loadFromBytes(cp936::encode(QStringLiteral("○○●●○")));
    EXPECT_TRUE(plain.toRtf().startsWith("{\\rtf")) << "text that was not RTF is saved as RTF";
}

// A pane that is not shown reads what it is given when it first shows, or when anything asks
// for its text, its editor or its RTF; what it then holds is what an immediate load gives: the
// last document given, the caret at the start, nothing to undo.
TEST_F(Panes, RichEditNotShownReadsItsDocumentWhenItIsReached)
{
    const QByteArray first = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                             "\\f0\\fs24 first {\\b bold}\\par}";
    const QByteArray second = "{\\rtf1\\ansi second\\par line\\par}";
    struct Case {
        const char* what;
        std::function<QString(ui::RichEdit&)> reach; // what the pane shows then
        const char* shown;
    };
    const auto shownText = [](ui::RichEdit& e) { return static_cast<QTextEdit*>(e.widget())->toPlainText(); };
    const Case cases[] = {
        {"shown", [&](ui::RichEdit& e) { e.setVisible(true); return shownText(e); }, "second\nline"},
        {"its text asked for", [](ui::RichEdit& e) { return e.plainText(); }, "second\nline"},
        {"its editor asked for", [](ui::RichEdit& e) { return e.editor()->toPlainText(); }, "second\nline"},
        {"its RTF asked for",
         [&](ui::RichEdit& e) {
             EXPECT_EQ(e.toRtf(), second) << "saved as given, unread";
             e.setVisible(true);
             return shownText(e);
         },
         "second\nline"},
        {"text set before it shows",
         [&](ui::RichEdit& e) {
             e.setPlainText("typed");
             e.setVisible(true);
             return shownText(e);
         },
         "typed"},
        {"lines spaced before it shows",
         [&](ui::RichEdit& e) {
             e.setLineSpacing(80);
             e.setVisible(true);
             EXPECT_EQ(e.editor()->document()->begin().blockFormat().lineHeight(), 80);
             return shownText(e);
         },
         "second\nline"},
    };
    auto* layout = new QVBoxLayout(form.widget());
    form.setClientSize(300, 200);
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::RichEdit edit(&form, "RichEdit2");
        layout->addWidget(edit.widget());
        edit.setVisible(true);
        edit.loadFromBytes("{\\rtf1\\ansi old}");
        ASSERT_EQ(shownText(edit), "old");
        edit.setVisible(false);
        edit.loadFromBytes(first);
        edit.loadFromBytes(second);
        EXPECT_TRUE(static_cast<QTextEdit*>(edit.widget())->document()->isEmpty()) << "the old text is gone, the new one not yet read";
        EXPECT_EQ(c.reach(edit), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.editor()->textCursor().position(), 0);
        EXPECT_FALSE(edit.editor()->document()->isUndoAvailable());
        EXPECT_EQ(edit.editor()->verticalScrollBar()->value(), 0);
    }
}

TEST_F(Panes, RichEditMissingFileRaisesCannotOpen)
{
    harness::WorkFolder wf;
    ui::RichEdit edit(&form, "r1");
    edit.setPlainText(QStringLiteral("草稿"));
    EXPECT_THROW(edit.loadFromFile("save\\tc1.rtf"), FileError);
    EXPECT_EQ(edit.plainText(), QStringLiteral("草稿"));
}

TEST_F(Panes, RichTextTravelsThroughTheClipboard)
{
    ui::RichEdit from(&form, "r1");
    ui::RichEdit to(&form, "RichEdit10");
    from.setPlainText(QStringLiteral("春眠不觉晓"));
    from.selectAll();
    from.setSelBold(true);
    from.copyToClipboard();
    EXPECT_EQ(harness::fakes().clipboard->text(), QStringLiteral("春眠不觉晓"));
    to.pasteFromClipboard();
    EXPECT_EQ(to.plainText(), QStringLiteral("春眠不觉晓"));
    to.selectAll();
    EXPECT_TRUE(to.selBold());
}

// The programs' own font for every window is an installed CJK font; a rich edit's text
// that names no font is still saved under the name the documents use.
TEST_F(Panes, PlainTextInARichEditIsSavedUnderTheDocumentsFontName)
{
    harness::WorkFolder wf;
    const QFont programFont = QApplication::font();
    QFont installed(QStringLiteral("Noto Sans CJK SC"));
    installed.setPixelSize(13);
    QApplication::setFont(installed);
    {
        ui::Form dialog("TForm3");
        ui::RichEdit edit(&dialog, "RichEdit1");
        edit.setPlainText(QStringLiteral("平平仄仄平"));
        edit.saveToFile("tc1.rtf");
    }
    QApplication::setFont(programFont);
    QByteArray songTi;
    for (const char byte : cp936::encode(QStringLiteral("宋体")))
        songTi += "\\'" + QByteArray::number(static_cast<unsigned char>(byte), 16);
    const QByteArray bytes = wf.read("tc1.rtf");
    EXPECT_TRUE(bytes.contains("\\fcharset134 " + songTi + ';')) << bytes.left(200).toStdString();
    EXPECT_FALSE(bytes.contains("Noto"));
}

// A load hands the layout to the event loop: the window shows the first lines at once and
// lays out the rest in steps, so it answers (a close request too) while a large file is
// still being laid out.
// A shown pane given a new text shows it from its top, with a scroll bar where the text is
// longer than the pane, its lines broken at the width left beside the scroll bar or without it,
// whichever text came before (one that had scrolled down, one shorter or longer than the pane).
TEST_F(Panes, RichEditShownShowsANewTextFromItsTopAtItsWidth)
{
    const auto rtfOf = [](int paragraphs) {
        QByteArray text = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0\\fs24 ";
        for (int i = 0; i < paragraphs; ++i)
            text += "\\'c6\\'bd\\'c6\\'bd\\'d8\\'c6\\'d8\\'c6\\'c6\\'bd\\'c6\\'bd\\'d8\\'c6 "
                    "\\'d8\\'c6\\'d8\\'c6\\'c6\\'bd\\'c6\\'bd\\'d8\\'c6\\'d8\\'c6\\'c6\\'bd\\par ";
        return text + "}";
    };
    struct Case {
        const char* what;
        int before, after; // paragraphs
        bool scrolledDown; // the text before was scrolled to its end
        bool scrollBar;
    };
    const Case cases[] = {
        {"a long text after a short one", 1, 30, false, true},
        {"a short text after a long one", 30, 1, false, false},
        {"a short text after a long one scrolled to its end", 30, 1, true, false},
        {"a long text after a long one scrolled to its end", 30, 40, true, true},
        {"a short text after a short one", 2, 1, false, false},
    };
    auto* layout = new QVBoxLayout(form.widget());
    form.setClientSize(300, 200);
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::RichEdit edit(&form, "RichEdit1");
        edit.setReadOnly(true);
        edit.setLineSpacing(80);
        layout->addWidget(edit.widget());
        edit.loadFromBytes(rtfOf(c.before));
        QApplication::processEvents();
        QTextEdit* view = edit.editor();
        if (c.scrolledDown) view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());

        edit.loadFromBytes(rtfOf(c.after));
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrollBar);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
        EXPECT_EQ(view->textCursor().position(), 0);
        EXPECT_EQ(view->document()->pageSize().width(), view->viewport()->width()) << "lines broken at the width shown";
        const qreal height = view->document()->documentLayout()->documentSize().height();
        EXPECT_EQ(height > view->viewport()->height(), c.scrollBar) << height;
        EXPECT_EQ(view->document()->blockCount(), c.after);
        QApplication::processEvents();
        EXPECT_EQ(view->document()->pageSize().width(), view->viewport()->width()) << "and so they stay";
    }
}

TEST_F(Panes, ALargeLoadLaysOutFromTheEventLoop)
{
    QTextDocument source;
    QTextCursor c(&source);
    for (int i = 0; i < 20000; ++i) {
        if (i) c.insertBlock();
        c.insertText(QStringLiteral("平平仄仄平平仄，仄仄平平仄仄平。第%1行").arg(i));
    }
    const QByteArray rtfBytes = rtf::write(source);
    ui::RichEdit edit(&form, "r1");
    auto* layout = new QVBoxLayout(form.widget());
    layout->addWidget(edit.widget());
    form.setClientSize(600, 400);
    form.show();
    QApplication::processEvents();
    bool closeHandled = false;
    form.onClose = [&](ui::CloseAction& action) {
        closeHandled = true;
        action = ui::CloseAction::None;
    };

    edit.loadFromBytes(rtfBytes);
    // The scroll range follows the text laid out so far.
    QScrollBar* bar = edit.editor()->verticalScrollBar();
    const int shownAtOnce = bar->maximum();
    QCoreApplication::postEvent(form.widget(), new QCloseEvent);
    QApplication::processEvents();
    EXPECT_TRUE(closeHandled);
    EXPECT_EQ(edit.editor()->textCursor().position(), 0);

    // 20000 lines of at least 10 pixels each
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 20000 * 10; }, 120000));
    const int laidOut = bar->maximum();
    EXPECT_GT(laidOut, 20000 * 10);
    EXPECT_LT(shownAtOnce, laidOut / 4) << "the whole text was laid out inside the load";
    EXPECT_EQ(edit.plainText().count('\n'), 19999);
}

// Ctrl+C in a rich edit copies as its menu's 复制 does (RTF beside plain text); with a menu
// item for the key attached, the key runs that item, and nothing while it is disabled.
TEST_F(Panes, EditKeysRunWhatTheMenuRuns)
{
    ui::RichEdit edit(&form, "RichEdit1");
    auto* layout = new QVBoxLayout(form.widget());
    layout->addWidget(edit.widget());
    edit.setPlainText(QStringLiteral("平平仄仄平"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    edit.setFocus();
    harness::MemoryClipboard& clipboard = *harness::fakes().clipboard;

    QTest::keyClick(edit.editor(), Qt::Key_C, Qt::ControlModifier); // nothing selected
    QTest::keyClick(edit.editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(clipboard.rtfBytes.isEmpty());
    EXPECT_EQ(edit.plainText(), QStringLiteral("平平仄仄平"));

    QTest::keyClick(edit.editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit.editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboard.rtfBytes.startsWith("{\\rtf1")) << clipboard.rtfBytes.left(40).toStdString();
    EXPECT_EQ(clipboard.plain, QStringLiteral("平平仄仄平"));

    QStringList ran;
    ui::PopupMenu menu(&form, "PopupMenu1");
    ui::MenuItem* copy = menu.addItem("N1", QStringLiteral("复制(&C)"), QKeySequence(QStringLiteral("Ctrl+C")));
    copy->onClick = [&] { ran << "N1"; };
    menu.onPopup = [&] { copy->setEnabled(edit.editor()->textCursor().hasSelection()); };
    menu.attachTo(&edit);
    QTest::keyClick(edit.editor(), Qt::Key_C, Qt::ControlModifier);
    edit.editor()->moveCursor(QTextCursor::End);
    QTest::keyClick(edit.editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList({"N1"}));
}

// A menu's keys belong to the editors it is attached to: with the focus in a line box of the
// same shown window, Ctrl+A, Ctrl+X and Ctrl+V act on that box, never on the editor behind
// the menu, though that editor is hidden and its menu was built last.
TEST_F(Panes, AnEditorsMenuKeysActOnlyWhereItHasTheFocus)
{
    auto* layout = new QVBoxLayout(form.widget());
    ui::Edit box(&form, "Edit4");
    ui::RichEdit draft(&form, "r8");
    layout->addWidget(box.widget());
    layout->addWidget(draft.widget());
    draft.setPlainText(QStringLiteral("草稿"));
    box.setText(QStringLiteral("李白"));
    ui::PopupMenu menu(&form, "suiPopupMenu8");
    QStringList ran;
    for (const auto& [name, key] : {std::pair{"Cut", "Ctrl+X"}, {"Paste", "Ctrl+V"}, {"SelectAll", "Ctrl+A"}}) {
        ui::MenuItem* item = menu.addItem(name, QString::fromLatin1(name), QKeySequence(QString::fromLatin1(key)));
        item->onClick = [&ran, name = QString::fromLatin1(name)] { ran << name; };
    }
    menu.attachTo(&draft);
    draft.setVisible(false);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    box.lineEdit()->setFocus();

    for (Qt::Key key : {Qt::Key_A, Qt::Key_X}) QTest::keyClick(form.widget()->windowHandle(), key, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
    QTest::keyClick(form.widget()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("李白"));
    EXPECT_EQ(draft.plainText(), QStringLiteral("草稿"));
    EXPECT_TRUE(ran.isEmpty()) << ran.join(' ').toStdString();

    draft.setVisible(true);
    draft.setFocus();
    QTest::keyClick(form.widget()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList{"SelectAll"}) << "in the editor itself its menu's item runs";
}

// A draft from a word processor, shown and typed into with the keyboard: its picture shows,
// its table is a table, and the save still holds the picture, the table and the link.
TEST_F(Panes, TypingInAWordProcessorDraftKeepsItsPictureTableAndLink)
{
    QFile file(QStringLiteral(VELMORA_SOURCE "/tests/rtf/samples/wordprocessor_draft.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    harness::WorkFolder wf;
    wf.write("save/tc1.rtf", source);
    ui::RichEdit edit(&form, "RichEdit1");
    auto* layout = new QVBoxLayout(form.widget());
    layout->addWidget(edit.widget());
    form.setClientSize(420, 320);
    edit.loadFromFile("save\\tc1.rtf");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    edit.setFocus();
    QTest::keyClick(edit.editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit.editor(), "x");
    edit.saveToFile("save\\tc1.rtf");

    const QByteArray saved = wf.read("save/tc1.rtf");
    const qsizetype picture = source.indexOf("{\\*\\shppict");
    const qsizetype pictureEnd = source.indexOf("}}", picture) + 2;
    EXPECT_TRUE(saved.contains(source.mid(picture, pictureEnd - picture)));
    EXPECT_EQ(saved.count("\\trowd"), 2);
    EXPECT_TRUE(saved.contains("HYPERLINK \"http://example.invalid/ci\""));
    EXPECT_TRUE(saved.contains("\\'a1\\'a3x\\par")) << saved.constData(); // "。x" at the end
    // the picture and the bookmarks are no characters of the text (counted, printed)
    EXPECT_EQ(edit.plainText().count(QStringLiteral("床前明月光，疑是地上霜。\n")), 1);
    EXPECT_FALSE(edit.plainText().contains(QChar::ObjectReplacementCharacter));

    // the picture (red, one blue corner) is drawn from the draft's own bytes
    QTest::qWait(50);
    const QImage shown = edit.editor()->viewport()->grab().toImage();
    bool red = false;
    for (int y = 0; y < shown.height() && !red; ++y)
        for (int x = 0; x < shown.width() && !red; ++x) red = shown.pixelColor(x, y) == QColor(200, 30, 30);
    EXPECT_TRUE(red);
}

// A damaged draft (a link whose instruction runs on over kept pictures, a binary run, braces
// that never close), typed into at the start, at the end and inside its link, saved twice and
// read again as the next start reads it: every time the link keeps its address and the
// pictures it was on.
TEST_F(Panes, ADamagedDraftKeepsItsLinkThroughEditsAndSavesAfterEachRestart)
{
    QFile file(QStringLiteral(VELMORA_SOURCE "/tests/rtf/samples/damaged_link.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    harness::WorkFolder wf;
    wf.write("save/tc1.rtf", file.readAll());
    // the link's address, and how many of the linked characters are kept pictures
    const auto link = [](const ui::RichEdit& edit) {
        QString href;
        int pictures = 0;
        const QTextDocument& doc = *edit.editor()->document();
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    href = it.fragment().charFormat().anchorHref();
                    pictures += int(it.fragment().text().count(QChar::ObjectReplacementCharacter));
                }
        return std::make_pair(href, pictures);
    };
    auto edit = std::make_unique<ui::RichEdit>(&form, "RichEdit1");
    edit->loadFromFile("save\\tc1.rtf");
    const auto before = link(*edit);
    ASSERT_FALSE(before.first.isEmpty());
    ASSERT_GT(before.second, 0);
    auto* layout = new QVBoxLayout(form.widget());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    for (const char* where : {"start", "end", "inside"}) {
        layout->addWidget(edit->widget());
        edit->setFocus();
        QTest::keyClick(edit->editor(), where == std::string("start") ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        if (where == std::string("inside")) QTest::keyClick(edit->editor(), Qt::Key_Left);
        QTest::keyClicks(edit->editor(), "z");
        edit->saveToFile("save\\tc1.rtf");
        edit->saveToFile("save\\tc1.rtf");
        EXPECT_EQ(wf.read("save/tc1.rtf").count("HYPERLINK"), 1) << where;
        edit = std::make_unique<ui::RichEdit>(&form, "RichEdit1");
        edit->loadFromFile("save\\tc1.rtf");
        EXPECT_EQ(link(*edit), before) << "typed at the " << where;
    }
}

TEST_F(Panes, SideChannelPinnedStaysOpenAndUnpinnedCloses)
{
    ui::SideChannel side(&form, "suiSideChannel2", QStringLiteral("韵书"), ui::SideChannel::Side::Right, 200);
    side.setAnimated(false);
    EXPECT_TRUE(side.isOpen());
    side.setOpen(false);
    EXPECT_TRUE(side.isOpen());
    side.setPinned(false); // from code (a restore): folded to its strip at once
    EXPECT_FALSE(side.isOpen());
    EXPECT_EQ(side.widget()->width(), ui::SideChannel::handleWidth);
    side.setPinned(true);
    EXPECT_TRUE(side.isOpen());
    // unpinned by the user's click on ◆, the panel stays open under the mouse until it leaves
    auto* pin = side.widget()->findChild<QToolButton*>();
    ASSERT_NE(pin, nullptr);
    pin->click();
    EXPECT_FALSE(side.pinned());
    EXPECT_TRUE(side.isOpen());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(side.widget(), &leave);
    EXPECT_FALSE(side.isOpen());
}

// A small window in the programs' look, drawn offscreen; the PNG is left in the temp folder
// for a person to look at.
TEST_F(Panes, DemoFormDrawsChineseInACjkFont)
{
    ui::setupLook(*qApp);
    form.setCaption(QStringLiteral("Velmora"));
    auto* layout = new QVBoxLayout(form.widget());
    ui::Label title(&form, "Label1", QStringLiteral("常用词谱-点绛唇"));
    ui::TabControl tabs(&form, "suiTabControl3", {"释疑", "例一", "例二", "例三", "例四", "例五"});
    ui::RichEdit edit(&form, "RichEdit7");
    edit.setPlainText(QStringLiteral("平仄规格  ○平声 ●仄声 ◎可平可仄 △押平韵 ▲押仄韵\n◎●○○，◎○◎●○○▲。"));
    ui::CheckBox box(&form, "h1", QStringLiteral("格律分行显示"));
    layout->addWidget(title.widget());
    layout->addWidget(tabs.widget());
    layout->addWidget(edit.widget());
    layout->addWidget(box.widget());
    form.setClientSize(420, 220);
    form.show();
    QApplication::processEvents();
    const QFontInfo used(title.widget()->font());
    EXPECT_TRUE(used.family().contains("CJK")) << used.family().toStdString();
    const QImage shot = form.widget()->grab().toImage();
    EXPECT_TRUE(shot.save(QDir::tempPath() + "/velmora-demo-form.png"));
    // something was drawn: the picture is not one flat colour
    bool varied = false;
    for (int y = 0; y < shot.height() && !varied; y += 3)
        for (int x = 0; x < shot.width() && !varied; x += 3) varied = shot.pixel(x, y) != shot.pixel(0, 0);
    EXPECT_TRUE(varied);
}

} // namespace

namespace {

TEST(Printing, PlainTextGoesToAPdfPageByPage)
{
    harness::WorkFolder wf;
    const QString pdf = wf.path() + "/draft.pdf";
    {
        QPdfWriter writer(pdf);
        QString text;
        for (int i = 0; i < 400; ++i) text += QStringLiteral("床前明月光，疑是地上霜。\n");
        ui::printPlainText(writer, QStringLiteral("作品一"), text, QFont(QStringLiteral("宋体"), 12));
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

} // namespace
