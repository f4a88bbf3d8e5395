// The first start on the shipped data tree: every list, combo box and book that starts with a
// row highlighted shows that row's documents in its panes (and its title), the same ones a
// click on the row loads. Nothing is highlighted over an empty pane.
#include "form1_support.h"

#include "tests/harness/dist_files.h"

#include <functional>
#include <vector>

namespace {

// What a person sees in a pane: its text, for the title line the line itself, for a panel
// the caption strip above its viewer.
QString seen(ui::Control* pane)
{
    if (auto* panel = dynamic_cast<ui::Panel*>(pane)) return panel->caption();
    if (auto* rich = dynamic_cast<ui::RichEdit*>(pane)) return rich->plainText();
    if (auto* viewer = dynamic_cast<ui::Viewer*>(pane)) return viewer->text();
    if (auto* line = dynamic_cast<ui::Edit*>(pane)) return line->text();
    ADD_FAILURE() << "no text for " << pane->name().toStdString();
    return {};
}

struct Highlighted {
    const char* name;
    std::function<int(TForm1&)> row;                       // the highlighted row
    std::function<void(TForm1&)> show;                     // the section and view it is seen in
    std::function<void(TForm1&)> click;                    // the person's click on that row
    std::function<std::vector<ui::Control*>(TForm1&)> panes; // where its documents show
};

TEST(FirstStart, EveryHighlightedRowShowsItsOwnDocuments)
{
    harness::installFakes();
    harness::WorkFolder wf;
    harness::firstStartTree(wf);
    auto f = openMainWindow(wf);
    EXPECT_TRUE(harness::fakes().messages->texts().isEmpty()) << harness::fakes().messages->texts().join('\n').toStdString();

    const auto list = [](ui::ListBox* TForm1::*l) {
        return std::pair{std::function<int(TForm1&)>([l](TForm1& f) { return (f.*l)->itemIndex(); }),
                         std::function<void(TForm1&)>([l](TForm1& f) { ui::dispatch((f.*l)->onClick); })};
    };
    const auto section = [](int index, int mode = -1) {
        return [index, mode](TForm1& f) {
            f.showSection(index);
            if (mode >= 0) f.suiComboBox1->pick(mode); // choosing the view loads nothing
        };
    };
    const Highlighted cases[] = {
        {"couplet_patterns_of_the_composition_section", list(&TForm1::suiListBox10).first, section(0),
         list(&TForm1::suiListBox10).second,
         [](TForm1& f) {
             return std::vector<ui::Control*>{f.FlatEdit1, f.RichEdit1, f.RichEdit2, f.RichEdit3, f.RichEdit4,
                                              f.RichEdit5, f.RichEdit6, f.RichEdit7, f.richedit9};
         }},
        {"first_group_of_the_pingshui_rhyme_book", [](TForm1& f) { return f.s1->itemIndex(); }, section(0),
         [](TForm1& f) { ui::dispatch(f.s1->onChange); },
         [](TForm1& f) { return std::vector<ui::Control*>{f.yunbu, f.pingsheng, f.zesheng}; }},
        {"imperial_ci_patterns_volumes_1_to_20", list(&TForm1::suiListBox14).first, section(0, 3),
         list(&TForm1::suiListBox14).second,
         [](TForm1& f) { return std::vector<ui::Control*>{f.RichEdit12, f.RichEdit13}; }},
        {"tang_poems_of_the_appreciation_section", list(&TForm1::ListBox1).first, section(3),
         list(&TForm1::ListBox1).second, [](TForm1& f) { return std::vector<ui::Control*>{f.memo3, f.suiPanel15}; }},
        {"allusions", list(&TForm1::ListBox3).first, section(8), list(&TForm1::ListBox3).second,
         [](TForm1& f) { return std::vector<ui::Control*>{f.memo5, f.suiPanel20}; }},
        {"common_information", list(&TForm1::ListBox6).first, section(10), list(&TForm1::ListBox6).second,
         [](TForm1& f) { return std::vector<ui::Control*>{f.memo7, f.suiPanel31}; }},
    };
    for (const Highlighted& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(*f);
        ASSERT_EQ(c.row(*f), 0); // the first row is highlighted
        std::vector<QString> atStart;
        for (ui::Control* pane : c.panes(*f)) atStart.push_back(seen(pane));
        c.click(*f);
        const std::vector<ui::Control*> panes = c.panes(*f);
        bool anyText = false;
        for (size_t i = 0; i < panes.size(); ++i) {
            EXPECT_EQ(atStart[i], seen(panes[i])) << panes[i]->name().toStdString();
            if (dynamic_cast<ui::Panel*>(panes[i])) { EXPECT_FALSE(atStart[i].isEmpty()) << "no title over the viewer"; }
            anyText = anyText || !atStart[i].trimmed().isEmpty();
        }
        EXPECT_TRUE(anyText);
    }
    // The title line and the metre of the first view are not blank.
    section(0, 0)(*f);
    EXPECT_FALSE(f->FlatEdit1->text().isEmpty());
    EXPECT_FALSE(f->RichEdit7->plainText().trimmed().isEmpty());
    EXPECT_FALSE(f->RichEdit1->plainText().trimmed().isEmpty());
}

// The generator never writes over a state file the user's exit wrote.
TEST(FirstStart, AfterTheFirstExitTheUsersOwnStateFilesHoldOver)
{
    harness::installFakes();
    harness::WorkFolder wf;
    harness::firstStartTree(wf);
    {
        auto f = openMainWindow(wf);
        f->memo3->setText(QStringLiteral("我自己的笔记"));
        ASSERT_TRUE(f->close());
    }
    const QByteArray mine = wf.read(QStringLiteral("tem\\14.dat"));
    QProcess generator;
    generator.start(QStringLiteral(VELMORA_DATATREE), {wf.path(), QStringLiteral(VELMORA_SOURCE "/content")});
    ASSERT_TRUE(generator.waitForFinished(120000));
    EXPECT_EQ(wf.read(QStringLiteral("tem\\14.dat")), mine);
    auto again = openMainWindow(wf);
    EXPECT_EQ(again->memo3->text(), QStringLiteral("我自己的笔记"));
}

} // namespace
