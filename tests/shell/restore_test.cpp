// Start-up restores: which stored values run which handlers, and what the window then shows.
#include "form1_support.h"

#include "common/inifile.h"

#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>

namespace {

struct RestoreCase {
    const char* name;
    QList<std::tuple<QString, QString, QString>> keys; // section, key, value
    std::function<void(TForm1&)> expect;
};

class RestoreTest : public harness::UiTest, public testing::WithParamInterface<RestoreCase> {};

int rhymeSize(ui::RichEdit* e) { return e->editor()->document()->defaultFont().pointSize(); }

const RestoreCase restoreCases[] = {
    {"defaults_without_settings_file",
     {},
     [](TForm1& f) {
         EXPECT_TRUE(f.n38->checked());
         for (const auto& set : f.twinSets()) {
             EXPECT_TRUE(set.oneAndHalf->checked());
             EXPECT_TRUE(set.waterLines->checked());
         }
         for (ui::Viewer* v : f.viewers()) {
             EXPECT_EQ(v->lineSpacing(), ui::LineSpacing::OneAndHalf);
             EXPECT_TRUE(v->waterLines());
             EXPECT_EQ(v->fontSize(), 11);
         }
         EXPECT_TRUE(f.MenuItem4->checked());
         for (ui::SideChannel* c : f.managedSideChannels()) {
             EXPECT_TRUE(c->animated());
             EXPECT_TRUE(c->pinned());
             EXPECT_FALSE(c->openOnClick());
         }
         EXPECT_TRUE(f.Im17->visible());
         EXPECT_FALSE(f.im1->visible());
         EXPECT_TRUE(f.CheckBox2->checked()); // the start page would show
         EXPECT_EQ(f.suiPageControl1->activePage(), f.suiTabSheet1);
         EXPECT_TRUE(f.suiRadioButton4->checked());
         for (ui::RichEdit* e : {f.yunbu, f.pingsheng, f.zesheng}) EXPECT_EQ(rhymeSize(e), 10); // what it says
         // a first start shows the view of the first category, not a mixture
         EXPECT_EQ(f.suiComboBox1->itemIndex(), 0);
         EXPECT_TRUE(f.suiListBox10->visible());
         for (ui::Control* c : std::initializer_list<ui::Control*>{f.suiListBox1, f.suiListBox11, f.suiListBox12,
                                                                   f.suiListBox13, f.suiListBox14, f.suiListBox15,
                                                                   f.suiPanel4, f.suiPanel41, f.suiTabControl4, f.Memo1,
                                                                   f.edit1, f.RichEdit8})
             EXPECT_FALSE(c->visible()) << c->name().toStdString();
         EXPECT_TRUE(f.suiPanel3->visible());
         EXPECT_FALSE(f.suiPanel9->visible());
         EXPECT_FALSE(f.Panel4->visible());
         EXPECT_TRUE(f.h1->enabled());
         EXPECT_EQ(f.patternFrameHeight(), 144);
     }},
    {"viewers_keep_their_font_and_are_black_without_settings",
     {},
     [](TForm1& f) {
         for (ui::Viewer* v : f.viewers()) {
             EXPECT_EQ(v->fontName(), QStringLiteral("宋体")) << v->name().toStdString();
             EXPECT_EQ(v->fontColor(), QColor(0, 0, 0)) << v->name().toStdString();
         }
     }},
    {"single_spacing_runs_its_handler",
     {{"Temp", "check14", "1"}, {"Temp", "check15", "0"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.n33->checked());
         EXPECT_FALSE(f.n38->checked());
         for (const auto& set : f.twinSets()) EXPECT_TRUE(set.single->checked());
         for (ui::Viewer* v : f.viewers()) EXPECT_EQ(v->lineSpacing(), ui::LineSpacing::Single);
     }},
    {"no_spacing_key_keeps_the_layout_double",
     {{"Temp", "check15", "0"}},
     [](TForm1& f) {
         EXPECT_FALSE(f.n33->checked() || f.n38->checked() || f.n39->checked());
         for (ui::Viewer* v : f.viewers()) EXPECT_EQ(v->lineSpacing(), ui::LineSpacing::Double);
     }},
    {"size_13_unticks_size_10_and_runs_once",
     {{"Temp", "check4", "0"}, {"Temp", "check5", "1"}},
     [](TForm1& f) {
         EXPECT_FALSE(f.suiRadioButton4->checked());
         EXPECT_TRUE(f.suiRadioButton5->checked());
         for (ui::RichEdit* e : {f.yunbu, f.pingsheng, f.zesheng}) EXPECT_EQ(rhymeSize(e), 13);
     }},
    {"size_10_stored_shows_10_points",
     {{"Temp", "check4", "1"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.suiRadioButton4->checked());
         for (ui::RichEdit* e : {f.yunbu, f.pingsheng, f.zesheng}) EXPECT_EQ(rhymeSize(e), 10);
     }},
    {"draft_tab_beyond_the_tabs_runs_nothing",
     {{"Temp", "tab2", "9"}},
     [](TForm1& f) {
         EXPECT_EQ(f.suiTabControl2->tabIndex(), 0);
         EXPECT_TRUE(f.r1->visible());
         EXPECT_FALSE(f.r2->visible());
     }},
    {"draft_tab_3_shows_the_fourth_draft",
     {{"Temp", "tab2", "3"}},
     [](TForm1& f) {
         EXPECT_EQ(f.suiTabControl2->tabIndex(), 3);
         for (int i = 0; i < 8; ++i) EXPECT_EQ(f.drafts()[i]->visible(), i == 3);
     }},
    {"rhyme_tab_2_shows_the_split_views",
     {{"Temp", "tab3", "2"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.s3->visible());
         EXPECT_FALSE(f.s1->visible());
         EXPECT_TRUE(f.yun1->visible());
         EXPECT_TRUE(f.yun2->visible());
         EXPECT_FALSE(f.yun3->visible());
     }},
    {"start_section_12_is_ignored",
     {{"guide", "item", "12"}},
     [](TForm1& f) {
         EXPECT_EQ(f.suiPageControl1->activePage(), f.suiTabSheet1);
         EXPECT_EQ(f.suiRadioGroup1->itemIndex(), 0);
     }},
    {"start_section_minus_2_is_ignored",
     {{"guide", "item", "-2"}},
     [](TForm1& f) { EXPECT_EQ(f.suiPageControl1->activePage(), f.suiTabSheet1); }},
    {"start_section_4_shows_a_page_whose_tab_is_hidden",
     {{"guide", "item", "4"}},
     [](TForm1& f) {
         EXPECT_EQ(f.suiPageControl1->activePage(), f.suiTabSheet7);
         EXPECT_FALSE(f.suiTabSheet7->tabVisible());
         EXPECT_FALSE(f.suiTabSheet9->tabVisible());
     }},
    {"start_section_11_shows_the_links",
     {{"guide", "item", "11"}},
     [](TForm1& f) { EXPECT_EQ(f.suiPageControl1->activePage(), f.suiTabSheet12); }},
    {"favourites_lock_locks_without_a_message",
     {{"Temp", "check11", "1"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.m3->checked());
         EXPECT_TRUE(f.RichEdit8->readOnly());
         EXPECT_TRUE(harness::fakes().messages->texts().isEmpty());
     }},
    {"works_lock_makes_the_work_read_only",
     {{"Temp", "check12", "1"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.edit2->readOnly());
         EXPECT_TRUE(f.RichEdit10->readOnly());
         EXPECT_TRUE(harness::fakes().messages->texts().isEmpty());
     }},
    {"works_unlocked_by_default",
     {},
     [](TForm1& f) {
         EXPECT_FALSE(f.edit2->readOnly());
         EXPECT_FALSE(f.RichEdit10->readOnly());
     }},
    {"line_broken_metre_switch_with_its_panel",
     {{"Temp", "item20", "2"}, {"Temp", "check10", "1"}, {"Temp", "enabled1", "1"}, {"Temp", "visible1", "1"},
      {"temp", "visible2", "0"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.h1->checked());
         EXPECT_TRUE(f.h1->enabled());
         EXPECT_TRUE(f.suiPanel9->visible());
         EXPECT_TRUE(f.Panel4->visible());
         EXPECT_FALSE(f.suiPanel3->visible());
     }},
    {"water_lines_off_reach_every_twin",
     {{"Temp", "check13", "0"}},
     [](TForm1& f) {
         EXPECT_FALSE(f.n44->checked());
         for (const auto& set : f.twinSets()) EXPECT_FALSE(set.waterLines->checked());
         EXPECT_TRUE(f.memo9->waterLines()); // no key of its own: as the layout left it
     }},
    {"one_viewer_without_water_lines",
     {{"temp", "visible27", "0"}},
     [](TForm1& f) {
         EXPECT_FALSE(f.memo4->waterLines());
         EXPECT_TRUE(f.memo2->waterLines());
     }},
    {"viewer_size_outside_the_box_range_is_clamped",
     {{"Font", "size1", "30"}, {"Font", "size4", "5"}},
     [](TForm1& f) {
         EXPECT_EQ(f.memo2->fontSize(), 24);
         EXPECT_EQ(f.SpinEdit2->value(), 24);
         EXPECT_EQ(f.memo8->fontSize(), 9); // key 4 is memo8
         EXPECT_EQ(f.SpinEdit7->value(), 9);
     }},
    {"viewer_size_zero_or_below_is_clamped_too",
     {{"Font", "size1", "0"}, {"Font", "size2", "-4"}},
     [](TForm1& f) {
         EXPECT_EQ(f.memo2->fontSize(), 9);
         EXPECT_EQ(f.SpinEdit2->value(), 9);
         EXPECT_EQ(f.memo3->fontSize(), 9);
         EXPECT_EQ(f.SpinEdit1->value(), 9);
     }},
    {"side_panel_preferences",
     {{"Temp", "check17", "0"}, {"Temp", "check18", "1"}, {"temp", "StayOn3", "0"}},
     [](TForm1& f) {
         for (ui::SideChannel* c : f.managedSideChannels()) {
             EXPECT_FALSE(c->animated());
             EXPECT_TRUE(c->openOnClick());
         }
         EXPECT_FALSE(f.suiSideChannel3->pinned());
         EXPECT_TRUE(f.suiSideChannel4->pinned());
         // a panel restored unpinned starts folded to its strip; a pinned one open
         EXPECT_FALSE(f.suiSideChannel3->isOpen());
         EXPECT_EQ(f.suiSideChannel3->widget()->width(), ui::SideChannel::handleWidth);
         EXPECT_TRUE(f.suiSideChannel4->isOpen());
         EXPECT_TRUE(f.suiSideChannel13->animated()); // not one of the twelve
     }},
    {"start_section_without_a_tab_leaves_no_other_tab_current",
     {{"guide", "item", "4"}},
     [](TForm1& f) {
         EXPECT_EQ(f.suiPageControl1->activePage(), f.suiTabSheet7); // 中华散文
         const QTabBar* bar = f.suiPageControl1->tabBar();
         for (int i = 0; i < bar->count(); ++i)
             if (bar->isTabVisible(i)) { EXPECT_NE(i, bar->currentIndex()) << bar->tabText(i).toStdString(); }
     }},
    {"selections_run_no_handler",
     {{"Temp", "item20", "2"}, {"Temp", "item23", "1"}, {"Temp", "item6", "1"}, {"Temp", "item7", "7"},
      {"temp", "visible13", "1"}},
     [](TForm1& f) {
         EXPECT_EQ(f.suiComboBox1->itemIndex(), 2);
         EXPECT_EQ(f.suiListBox12->itemIndex(), 1);
         EXPECT_EQ(f.suiListBox2->itemIndex(), 1);
         EXPECT_EQ(f.ListBox1->itemIndex(), -1); // beyond the three entries
         EXPECT_FALSE(f.suiListBox12->visible() && f.suiListBox10->visible());
         EXPECT_EQ(f.FlatEdit1->text(), QString()); // nothing loaded
     }},
    {"avatar_and_captions",
     {{"temp", "im17", "0"}, {"temp", "im3", "1"}, {"temp", "text2", "史记"}, {"Temp", "item20", "0"}, {"Temp", "item26", "200"}},
     [](TForm1& f) {
         EXPECT_TRUE(f.Im3->visible());
         EXPECT_FALSE(f.Im17->visible());
         EXPECT_EQ(f.suiPanel34->caption(), QStringLiteral("史记"));
         EXPECT_EQ(f.patternFrameHeight(), 200);
     }},
};

TEST_P(RestoreTest, StartUpShows)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    const RestoreCase& c = GetParam();
    if (!c.keys.isEmpty()) {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        for (const auto& [section, key, value] : c.keys) harness::writeKey(ini, section, key, value);
    }
    auto form = openMainWindow(wf);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    EXPECT_EQ(form->createdUpToStep(), StartStep::StartPage);
    c.expect(*form);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreTest, testing::ValuesIn(restoreCases),
                         [](const testing::TestParamInfo<RestoreCase>& i) { return std::string(i.param.name); });

// Files land in their controls: lists, drafts, the state files and the two carriers.
class StartUpFiles : public harness::UiTest {};

TEST_F(StartUpFiles, LandInTheirControls)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    EXPECT_EQ(f->suiListBox1->items(), QStringList{QStringLiteral("春望")});
    EXPECT_EQ(f->suiListBox2->items(), (QStringList{QStringLiteral("江村"), QStringLiteral("秋兴")}));
    EXPECT_EQ(f->suiListBox3->count(), 0);
    EXPECT_EQ(f->r5->plainText(), QStringLiteral("draft 5"));
    EXPECT_EQ(f->RichEdit5->plainText(), QStringLiteral("state 05")); // plain text in a rich state file
    EXPECT_EQ(f->memo10->text(), QStringLiteral("state 28"));
    EXPECT_EQ(f->sz->items().size(), 8);
    EXPECT_EQ(f->sz->items().first(), QStringLiteral("a"));
    EXPECT_EQ(f->suiTabControl2->tabs().last(), QStringLiteral("eight"));
    EXPECT_EQ(f->suiListBox15->items(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(f->ListBox10->count(), 3);
}

} // namespace
