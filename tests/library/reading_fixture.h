#pragma once
// The reading sections on a shown main window over a copy of the shipped tree, with what a
// user does there: choosing a collection, clicking a row or a node.
#include "common/files.h"
#include "library/tables/appreciation.h"
#include "shell/form1.h"
#include "tests/harness/fakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

class ReadingSection : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        wf.copyTree(VELMORA_DIST);
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
        messages().requests.clear();
        form->show();
    }

    QString shipped(const QString& programPath) const
    {
        return files::readPlainText(programPath); // the working folder is the current one
    }

    void showAppreciationSection() { form->showSection(3); }

    void chooseCollection(library::Appreciation c)
    {
        showAppreciationSection();
        form->suiComboBox3->pick(static_cast<int>(c));
    }

    // A user's click on a row of a shown list.
    void clickRow(ui::ListBox* list, int row)
    {
        QCoreApplication::processEvents();
        list->list()->scrollToItem(list->list()->item(row));
        QCoreApplication::processEvents();
        const QPoint at = list->list()->visualItemRect(list->list()->item(row)).center();
        if (lastClick_.isValid())
            QTest::qWait(std::max<qint64>(0, QApplication::doubleClickInterval() + 20 - lastClick_.elapsed()));
        lastClick_.start();
        QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, at);
    }

    bool rowOnScreen(ui::ListBox* list, int row)
    {
        QCoreApplication::processEvents();
        const QRect r = list->list()->visualItemRect(list->list()->item(row));
        return list->list()->viewport()->rect().contains(r.center());
    }

    // A user's click on a node of the collection tree; its era is opened first.
    void clickNode(const QString& text)
    {
        form->showSection(9);
        QTreeWidget* tree = form->suiTreeView2->tree();
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        if (found[0]->parent()) found[0]->parent()->setExpanded(true);
        tree->scrollToItem(found[0]);
        QCoreApplication::processEvents();
        if (lastClick_.isValid())
            QTest::qWait(std::max<qint64>(0, QApplication::doubleClickInterval() + 20 - lastClick_.elapsed()));
        lastClick_.start();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    }

    // Selects `node` as the user would and runs the tree's change handler at a dispatch boundary.
    void choose(ui::TreeView* tree, QTreeWidgetItem* node, void (TForm1::*handler)())
    {
        tree->setSelected(node);
        ui::dispatch([&] { (form.get()->*handler)(); });
    }
    static QList<QTreeWidgetItem*> nodes(ui::TreeView* tree)
    {
        QList<QTreeWidgetItem*> out;
        for (int i = 0; i < tree->tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->tree()->topLevelItem(i);
            out << top;
            for (int j = 0; j < top->childCount(); ++j) out << top->child(j);
        }
        return out;
    }
    harness::WorkFolder wf;
    std::unique_ptr<TForm1> form;

private:
    QElapsedTimer lastClick_;
};
