#pragma once
// The main window over a fresh copy of the built data tree, with the works and favourites
// helpers the tests share.
#include "tests/harness/fakes.h"
#include "common/codec.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/user_lists.h"
#include "shell/form1.h"
#include "ui/rtf/rtf.h"
#include "writing/long_lived_windows.h"
#include "writing/works_store.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

using harness::fakes;

class WritingTest : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        // the store folders the shipped tree holds
        for (int c = 1; c <= 8; ++c)
            for (const char* field : {"标题", "内容"})
                QDir().mkpath(wf.file(QStringLiteral("data\\作品\\%1\\").arg(c) + QString::fromUtf8(field)));
        for (const char* field : {"标题", "例句", "格律"})
            QDir().mkpath(wf.file(QStringLiteral("data\\收藏\\") + QString::fromUtf8(field)));
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
        editor = std::make_unique<TForm21>(form->widget());
        form->favouriteEditor = editor.get();
        // every store starts empty
        for (int c = 1; c <= 8; ++c) fillCategory(c, {});
        wf.write(QStringLiteral("data\\收藏\\shoucang.dat"), QByteArray());
        form->suiListBox1->clear();
        form->shownWork->forget(); // the stores were emptied behind the window's back
        works::markEditorsSaved(*form);
        messages().requests.clear();
    }
    void TearDown() override
    {
        form->favouriteEditor = nullptr;
        editor.reset();
        form.reset();
        harness::UiTest::TearDown();
    }

    // Acts on the next modal window of type T instead of a person.
    template <class T>
    void respond(std::function<void(T&)> act)
    {
        ui::services().setModalResponder([act](ui::Form& f) {
            auto* dialog = dynamic_cast<T*>(&f);
            if (!dialog) {
                ADD_FAILURE() << "an unexpected window opened: " << f.name().toStdString();
                f.close();
                return;
            }
            f.activatedFrom(nullptr); // the first activation of a dialog
            act(*dialog);
        });
    }

    // A work of category `c` at `position`, written as the store holds it.
    void putWork(int c, int position, const QString& title, const QByteArray& content)
    {
        wf.write(*userlists::UserList::works(c).slotFile(0, position), files::crlfText(title));
        wf.write(*userlists::UserList::works(c).slotFile(1, position), content);
    }
    // Category `c` holding the titles, each with the content "{\rtf1 <title's ASCII>}".
    void fillCategory(int c, const QStringList& titles)
    {
        for (int p = 0; p < titles.size() && p < 99; ++p)
            putWork(c, p, titles[p], "{\\rtf1\\ansi " + titles[p].toLatin1() + "}");
        wf.write(QStringLiteral("data\\作品\\zuopin%1.dat").arg(c), files::listBytes(titles));
        works::titleList(*form, c)->setItems(titles);
    }
    QByteArray read(const QString& programPath) const { return wf.read(programPath); }
    bool exists(const QString& programPath) const { return QFile::exists(wf.file(programPath)); }

    // Whether the first character of `text` in the document is bold.
    static bool boldAt(const QTextDocument& doc, const QString& text)
    {
        const QTextCursor found = doc.find(text);
        if (found.isNull()) return false;
        QTextCursor c(found);
        c.setPosition(found.selectionStart() + 1);
        return c.charFormat().fontWeight() >= QFont::Bold;
    }
    static bool boldInRtf(const QByteArray& rtfBytes, const QString& text)
    {
        QTextDocument doc;
        rtf::read(rtfBytes, doc);
        return boldAt(doc, text);
    }

    harness::WorkFolder wf{QStringLiteral("shell")};
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm21> editor;
    works::ShownWork shown;
};
