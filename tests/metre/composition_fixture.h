#pragma once
// The main window over a fresh copy of the built data tree, without the windows that wait
// for a person.
#include "tests/harness/fakes.h"
#include "metre/tables/imperial_book.h"
#include "metre/tables/pattern_books.h"
#include "shell/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <memory>

class CompositionTest : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        wf.copyTree(VELMORA_DIST);
        newWindow();
    }

    // A fresh main window over the same working folder.
    void newWindow()
    {
        const Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
        form.reset();
        messages().requests.clear();
        form = std::make_unique<TForm1>(options);
        // the shipped tree holds every file start-up reads: it restores without a message
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
        messages().requests.clear();
    }

    // The user's choice of a category in the combo.
    void chooseMode(int mode) { form->suiComboBox1->pick(mode); }

    // A user's click or double-click on a row of a list; the window is shown for it.
    void clickRow(ui::ListBox* list, int row, bool twice = false)
    {
        if (!form->visible()) form->show();
        form->showSection(0);
        QCoreApplication::processEvents(); // the list lays out its rows late
        list->list()->scrollToItem(list->list()->item(row));
        QCoreApplication::processEvents();
        const QPoint at = list->list()->visualItemRect(list->list()->item(row)).center();
        // A press soon after the last one would count as the second half of a double-click.
        if (lastClick_.isValid()) QTest::qWait(std::max<qint64>(0, QApplication::doubleClickInterval() + 20 - lastClick_.elapsed()));
        lastClick_.start();
        if (twice)
            QTest::mouseDClick(list->list()->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, at);
    }

    // A small RTF document holding the ASCII `marker`, in place of a shipped one.
    void replaceDocument(const QString& programPath, const QByteArray& marker)
    {
        wf.write(programPath, "{\\rtf1\\ansi " + marker + "}");
    }

    harness::WorkFolder wf;
    std::unique_ptr<TForm1> form;

private:
    QElapsedTimer lastClick_;
};
