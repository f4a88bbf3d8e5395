// The rhyme side panel of the main window: picking a group loads its documents into its
// views, the book tabs switch combos and panels without touching the texts, the size
// radios size every character, and start-up restores the panel without reading a
// rhyme document.
#include "common/files.h"
#include "shell/form1.h"
#include "tests/harness/fakes.h"

#include <QAbstractButton>
#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <set>

using harness::fakes;

namespace {

// A small RTF document whose text is `marker`, in `halfPoints` (RTF's own unit).
QByteArray markerRtf(const QString& marker, int halfPoints = 24)
{
    QString body;
    for (const QChar c : marker) {
        if (c.unicode() < 128 && c != '\\' && c != '{' && c != '}') body += c;
        else body += QStringLiteral("\\u%1?").arg(static_cast<short>(c.unicode()));
    }
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs%1 %2\\par}")
        .arg(halfPoints)
        .arg(body)
        .toLatin1();
}

QString text(const ui::RichEdit* view) { return view->plainText().trimmed(); }

// The point sizes of the view's characters.
std::set<double> sizesIn(const ui::RichEdit* view)
{
    std::set<double> sizes;
    const QTextDocument* doc = view->editor()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.text().trimmed().isEmpty()) continue;
            const double p = frag.charFormat().fontPointSize();
            sizes.insert(p > 0 ? p : doc->defaultFont().pointSizeF());
        }
    return sizes;
}

void userClick(ui::RadioButton* radio) { static_cast<QAbstractButton*>(radio->widget())->click(); }

class RhymePanel : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        wf.copyTree(VELMORA_DIST);
    }
    void start()
    {
        const Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
        window = std::make_unique<TForm1>(options);
    }
    // Puts a document whose text is its own path at the path; returns that text.
    QString plant(const QString& programPath, int halfPoints = 24)
    {
        QString marker = programPath;
        marker.replace('\\', '/');
        wf.write(programPath, markerRtf(marker, halfPoints));
        return marker;
    }
    ui::ComboBox* combo(int tab) const { return QList<ui::ComboBox*>{window->s1, window->s2, window->s3, window->s4}[tab]; }
    QString visiblePanels() const
    {
        QStringList shown;
        for (ui::Panel* p : {window->yun1, window->yun2, window->yun3})
            if (p->visible()) shown << p->name();
        return shown.join(' ');
    }
    QString visibleCombos() const
    {
        QStringList shown;
        for (int t = 0; t < 4; ++t)
            if (combo(t)->visible()) shown << combo(t)->name();
        return shown.join(' ');
    }
    harness::WorkFolder wf;
    std::unique_ptr<TForm1> window;
};

TEST_F(RhymePanel, CombosListTheBooksGroups)
{
    start();
    EXPECT_EQ(window->suiTabControl1->tabs(), QStringList({"平水", "词韵", "曲韵", "新韵"}));
    const int counts[] = {108, 19, 19, 14};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(combo(t)->count(), counts[t]) << t;
    EXPECT_EQ(window->s1->items().value(107), QStringLiteral("[可平可仄]"));
    EXPECT_EQ(window->s4->items().value(0), QStringLiteral("一、麻 a、ia、ua "));
    EXPECT_EQ(window->s4->items().value(12), QStringLiteral("十三、支 （-i）零韵母"));
}

TEST_F(RhymePanel, PickedGroupLoadsItsDocumentsIntoItsViews)
{
    struct Case {
        int tab;
        int position;
        const char* yunbu;     // document expected in the whole-group view, or null: unchanged
        const char* pingsheng; // level-tone half, or null: unchanged
        const char* zesheng;   // oblique-tone half, or null: unchanged
        const char* panels;    // the panels shown afterwards
    };
    const Case cases[] = {
        {0, 0, "data\\平水韵\\01.rtf", nullptr, nullptr, "yun3"},
        {0, 98, "data\\平水韵\\99.rtf", nullptr, nullptr, "yun3"},
        {0, 99, "data\\平水韵\\100.rtf", nullptr, nullptr, "yun3"},
        {0, 107, "data\\平水韵\\108.rtf", nullptr, nullptr, "yun3"},
        {1, 13, nullptr, "data\\词韵\\14.rtf", "data\\词韵\\14a.rtf", "yun1 yun2"},
        {1, 14, "data\\词韵\\15.rtf", nullptr, nullptr, "yun3"},
        {1, 0, nullptr, "data\\词韵\\01.rtf", "data\\词韵\\01a.rtf", "yun1 yun2"},
        {1, 18, "data\\词韵\\19.rtf", nullptr, nullptr, "yun3"},
        {2, 18, nullptr, "data\\曲韵\\19.rtf", "data\\曲韵\\19a.rtf", "yun1 yun2"},
        {3, 13, nullptr, "data\\新韵\\14.rtf", "data\\新韵\\14a.rtf", "yun1 yun2"},
        {3, 0, nullptr, "data\\新韵\\01.rtf", "data\\新韵\\01a.rtf", "yun1 yun2"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", position " << c.position);
        window->suiTabControl1->setTabIndex(c.tab);
        const QString before[] = {text(window->yunbu), text(window->pingsheng), text(window->zesheng)};
        const char* paths[] = {c.yunbu, c.pingsheng, c.zesheng};
        QString expected[3];
        for (int v = 0; v < 3; ++v) expected[v] = paths[v] ? plant(QString::fromUtf8(paths[v])) : before[v];
        combo(c.tab)->pick(c.position);
        EXPECT_EQ(text(window->yunbu), expected[0]);
        EXPECT_EQ(text(window->pingsheng), expected[1]);
        EXPECT_EQ(text(window->zesheng), expected[2]);
        EXPECT_EQ(visiblePanels(), QString::fromLatin1(c.panels));
    }
    EXPECT_TRUE(fakes().messages->texts().isEmpty()) << fakes().messages->texts().join('|').toStdString();
}

TEST_F(RhymePanel, ShippedDocumentsNameTheirGroup)
{
    start();
    window->suiTabControl1->setTabIndex(1);
    window->s2->pick(14);
    EXPECT_TRUE(text(window->yunbu).contains(QStringLiteral("[入声]屋沃韵")));
    window->s2->pick(13);
    EXPECT_TRUE(text(window->pingsheng).contains(QStringLiteral("覃盐咸感俭勘艳陷韵")));
    EXPECT_TRUE(text(window->pingsheng).contains(QStringLiteral("平声")));
    EXPECT_TRUE(text(window->zesheng).contains(QStringLiteral("仄声")));
}

// A tab shows the group its box names: views that hold another group's text (or none yet)
// get the named group; views that already show it keep their text.
TEST_F(RhymePanel, TabShowsTheGroupItsBoxNames)
{
    start();
    const QString ciPing = plant("data\\词韵\\04.rtf"), ciZe = plant("data\\词韵\\04a.rtf"),
                  ciWhole = plant("data\\词韵\\17.rtf"), quPing = plant("data\\曲韵\\06.rtf"),
                  quZe = plant("data\\曲韵\\06a.rtf"), xinPing = plant("data\\新韵\\02.rtf"),
                  xinZe = plant("data\\新韵\\02a.rtf"), pingshui = plant("data\\平水韵\\03.rtf");
    window->s1->pick(2);
    window->s2->setItemIndex(3); // named, not loaded: the views of 词韵 hold nothing of it
    window->s3->setItemIndex(5);
    window->s4->setItemIndex(1);

    struct Step {
        const char* did;
        std::function<void()> act;
        const char* panels;
        QString whole, ping, ze;
    };
    const Step steps[] = {
        {"词韵 chosen for the first time", [&] { window->suiTabControl1->setTabIndex(1); }, "yun1 yun2", pingshui, ciPing, ciZe},
        {"曲韵", [&] { window->suiTabControl1->setTabIndex(2); }, "yun1 yun2", pingshui, quPing, quZe},
        {"新韵", [&] { window->suiTabControl1->setTabIndex(3); }, "yun1 yun2", pingshui, xinPing, xinZe},
        {"back to 词韵", [&] { window->suiTabControl1->setTabIndex(1); }, "yun1 yun2", pingshui, ciPing, ciZe},
        {"an 入声 group picked", [&] { window->s2->pick(16); }, "yun3", ciWhole, ciPing, ciZe},
        {"曲韵 after the 入声 group", [&] { window->suiTabControl1->setTabIndex(2); }, "yun1 yun2", ciWhole, quPing, quZe},
        {"词韵 again: its 入声 group shows on its own panel", [&] { window->suiTabControl1->setTabIndex(1); }, "yun3", ciWhole,
         quPing, quZe},
        {"平水", [&] { window->suiTabControl1->setTabIndex(0); }, "yun3", pingshui, quPing, quZe},
        {"词韵 once more", [&] { window->suiTabControl1->setTabIndex(1); }, "yun3", ciWhole, quPing, quZe},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.did);
        s.act();
        EXPECT_EQ(visiblePanels(), QString::fromLatin1(s.panels));
        EXPECT_EQ(text(window->yunbu), s.whole);
        EXPECT_EQ(text(window->pingsheng), s.ping);
        EXPECT_EQ(text(window->zesheng), s.ze);
    }
    EXPECT_TRUE(fakes().messages->texts().isEmpty()) << fakes().messages->texts().join('|').toStdString();
}

// Views that already show the named group are not loaded again: the place the user scrolled
// to in a long group stays when he looks into another book and comes back.
TEST_F(RhymePanel, TabOverItsOwnGroupKeepsTheViewsAsTheyWere)
{
    start();
    window->show();
    window->maximise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    window->suiSideChannel2->setPinned(true);
    window->suiTabControl1->setTabIndex(1);
    window->s2->pick(2); // a long shipped group
    QTest::qWait(50);
    QScrollBar* bar = window->pingsheng->editor()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();

    window->suiTabControl1->setTabIndex(0);
    window->suiTabControl1->setTabIndex(1);
    EXPECT_EQ(bar->value(), scrolled);
    window->suiTabControl1->setTabIndex(2); // 曲韵 takes the views ...
    window->suiTabControl1->setTabIndex(1); // ... and 词韵 loads its group again, from the top
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(text(window->pingsheng).contains(QStringLiteral("[平仄]支微齐灰")));
}

TEST_F(RhymePanel, MissingDocumentShowsTheErrorAndChangesNoView)
{
    struct Case {
        int tab;
        int position;
        const char* missing;
        int ciBefore;       // the 词韵 group picked before
        const char* panels; // the panels shown afterwards, or null: as before
    };
    const Case cases[] = {
        {1, 4, "data\\词韵\\05.rtf", 0, "yun1 yun2"},  // first of two
        {1, 4, "data\\词韵\\05a.rtf", 0, "yun1 yun2"}, // second of two: 平声 keeps its text too
        // A 词韵 group shows its panels before its documents are read.
        {1, 4, "data\\词韵\\05.rtf", 16, "yun1 yun2"},
        {1, 15, "data\\词韵\\16.rtf", 0, "yun3"},
        {0, 99, "data\\平水韵\\100.rtf", 0, nullptr},
        {3, 2, "data\\新韵\\03a.rtf", 0, nullptr},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.missing << " after 词韵 " << c.ciBefore);
        window->suiTabControl1->setTabIndex(1);
        window->s2->pick(c.ciBefore);
        window->s1->pick(0);
        window->suiTabControl1->setTabIndex(c.tab);
        const QString before[] = {text(window->yunbu), text(window->pingsheng), text(window->zesheng)};
        const QString panels = c.panels ? QString::fromLatin1(c.panels) : visiblePanels();
        fakes().messages->requests.clear();
        const QByteArray kept = wf.read(QString::fromUtf8(c.missing));
        wf.remove(QString::fromUtf8(c.missing));

        combo(c.tab)->pick(c.position);
        EXPECT_EQ(fakes().messages->texts(), QStringList{"Cannot open file " + QString::fromUtf8(c.missing) + "."});
        EXPECT_EQ(text(window->yunbu), before[0]);
        EXPECT_EQ(text(window->pingsheng), before[1]);
        EXPECT_EQ(text(window->zesheng), before[2]);
        EXPECT_EQ(visiblePanels(), panels);
        wf.write(QString::fromUtf8(c.missing), kept); // back for the next case
    }
}

TEST_F(RhymePanel, SizeRadiosSizeEveryCharacterOfTheThreeViews)
{
    start();
    // Documents that carry sizes of their own.
    plant("data\\平水韵\\01.rtf", 40);
    plant("data\\新韵\\01.rtf", 18);
    plant("data\\新韵\\01a.rtf", 30);
    window->s1->pick(0);
    window->suiTabControl1->setTabIndex(3);
    window->s4->pick(0);

    ui::RadioButton* const radios[] = {window->suiRadioButton4, window->suiRadioButton5, window->suiRadioButton6,
                                       window->suiRadioButton7, window->suiRadioButton8, window->suiRadioButton9};
    const int sizes[] = {13, 16, 19, 22, 25, 10}; // suiRadioButton4 is ticked in the form: start with the next
    for (int k = 0; k < 6; ++k) {
        ui::RadioButton* radio = radios[(k + 1) % 6];
        SCOPED_TRACE(radio->name().toStdString());
        userClick(radio);
        for (const ui::RadioButton* r : radios) EXPECT_EQ(r->checked(), r == radio) << r->name().toStdString();
        for (const ui::RichEdit* view : {window->yunbu, window->pingsheng, window->zesheng})
            EXPECT_EQ(sizesIn(view), std::set<double>{double(sizes[k])}) << view->name().toStdString();
    }
}

// Each size's number stands with its own circle, on the shown window: no number reaches into
// another radio's circle, each is nearer to its own circle than to any other, and every radio
// is whole inside the panel, its number unclipped. CTest runs this again on a 1024 x 768
// screen and at 150 %.
TEST_F(RhymePanel, EachSizeNumberStandsWithItsOwnCircle)
{
    start();
    window->show();
    window->maximise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    window->suiSideChannel2->setPinned(true);
    QTest::qWait(50);
    const QWidget* panel = window->Panel3->widget();
    ASSERT_TRUE(panel->isVisible());
    struct Radio {
        QString number;
        QRect whole, circle, text; // in the panel
    };
    std::vector<Radio> radios;
    for (ui::RadioButton* r : {window->suiRadioButton4, window->suiRadioButton5, window->suiRadioButton6,
                               window->suiRadioButton7, window->suiRadioButton8, window->suiRadioButton9}) {
        auto* b = static_cast<QRadioButton*>(r->widget());
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QPoint at = b->mapTo(panel, QPoint(0, 0));
        const QRect circle = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, b).translated(at);
        const QRect contents = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b).translated(at);
        const int advance = b->fontMetrics().horizontalAdvance(b->text());
        radios.push_back({b->text(), QRect(at, b->size()), circle, QRect(contents.left(), contents.top(), advance, contents.height())});
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString() << ": its number is clipped";
    }
    for (const Radio& r : radios) {
        SCOPED_TRACE(r.number.toStdString());
        EXPECT_TRUE(panel->rect().adjusted(2, 0, -2, 0).contains(r.whole)) << "touches or leaves the panel's edge";
        EXPECT_GT(r.text.left(), r.circle.right()) << "the number stands right of its circle";
        const int ownGap = r.text.left() - r.circle.right();
        for (const Radio& other : radios) {
            if (&other == &r) continue;
            EXPECT_FALSE(r.text.intersects(other.circle)) << "over the circle of " << other.number.toStdString();
            EXPECT_FALSE(r.whole.intersects(other.whole)) << "overlaps the radio " << other.number.toStdString();
            const bool sameRow = other.circle.top() < r.text.bottom() && other.circle.bottom() > r.text.top();
            if (sameRow && other.circle.left() > r.text.right())
                EXPECT_GT(other.circle.left() - r.text.right(), 2 * ownGap) << "nearer to the circle of " << other.number.toStdString();
        }
    }
}

TEST_F(RhymePanel, ClickingTheTickedSizeRadioAppliesItsSizeAgain)
{
    start();
    userClick(window->suiRadioButton7); // 19
    plant("data\\平水韵\\05.rtf", 40);
    window->s1->pick(4);
    // A later paste or edit in the view at another size; the ticked radio sizes it again.
    window->yunbu->setWholeSize(30);
    userClick(window->suiRadioButton7);
    EXPECT_TRUE(window->suiRadioButton7->checked());
    EXPECT_EQ(sizesIn(window->yunbu), std::set<double>{19});

    // The same for suiRadioButton4, ticked in the form.
    userClick(window->suiRadioButton4);
    window->yunbu->setWholeSize(30);
    userClick(window->suiRadioButton4);
    EXPECT_EQ(sizesIn(window->yunbu), std::set<double>{10});
}

// Every group loaded shows at the ticked size, whatever its documents set themselves: the
// size the radios say is the size the user sees.
TEST_F(RhymePanel, LoadedGroupShowsTheTickedSize)
{
    struct Case {
        const char* name;
        int tab;
        int position;
        int radio;   // 0 to 5: suiRadioButton4 to suiRadioButton9; -1: the form's own tick
        int points;  // expected in every view the group filled
    };
    const Case cases[] = {
        {"pingshui_first_group_at_the_forms_10", 0, 0, -1, 10},
        {"pingshui_last_group_at_25", 0, 107, 5, 25},
        {"ci_split_group_at_16", 1, 13, 2, 16},
        {"ci_entering_tone_group_at_22", 1, 14, 4, 22},
        {"qu_split_group_at_13", 2, 18, 1, 13},
        {"xin_split_group_at_19", 3, 0, 3, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ui::RadioButton* const radios[] = {window->suiRadioButton4, window->suiRadioButton5, window->suiRadioButton6,
                                           window->suiRadioButton7, window->suiRadioButton8, window->suiRadioButton9};
        if (c.radio >= 0) userClick(radios[c.radio]);
        if (c.tab != 0) window->suiTabControl1->setTabIndex(c.tab);
        // documents of their own sizes, 40 and 30 half-points
        const QStringList paths = [&] {
            const char* folders[] = {"data\\平水韵\\", "data\\词韵\\", "data\\曲韵\\", "data\\新韵\\"};
            const QString name = QStringLiteral("%1").arg(c.position + 1, 2, 10, QLatin1Char('0'));
            const QString folder = QString::fromUtf8(folders[c.tab]);
            return QStringList{folder + name + ".rtf", folder + name + "a.rtf"};
        }();
        plant(paths[0], 40);
        plant(paths[1], 30);
        combo(c.tab)->pick(c.position);
        const bool whole = c.tab == 0 || (c.tab == 1 && c.position >= 14);
        const QList<const ui::RichEdit*> filled = whole ? QList<const ui::RichEdit*>{window->yunbu}
                                                        : QList<const ui::RichEdit*>{window->pingsheng, window->zesheng};
        for (const ui::RichEdit* view : filled) {
            EXPECT_TRUE(text(view).startsWith("data/")) << view->name().toStdString(); // the planted document
            EXPECT_EQ(sizesIn(view), std::set<double>{double(c.points)}) << view->name().toStdString();
        }
        window.reset();
    }
}

// A restored panel reads only the state files: with every rhyme book gone, start-up
// shows no error, and the views hold the texts of the last run.
TEST_F(RhymePanel, StartUpRestoresSelectionsWithoutLoadingAnyDocument)
{
    for (const char* folder : {"data\\平水韵", "data\\词韵", "data\\曲韵", "data\\新韵"})
        ASSERT_TRUE(QDir(wf.file(QString::fromUtf8(folder))).removeRecursively());
    wf.write("Tem\\08.dat", markerRtf("level half of last run", 40));
    wf.write("Tem\\09.dat", markerRtf("oblique half of last run", 40));
    wf.write("Tem\\10.dat", markerRtf("whole group of last run", 40));
    wf.write("Tcini.ini", "[Temp]\r\ntab3=1\r\nitem1=98\r\nitem2=14\r\nitem3=5\r\nitem4=13\r\n");

    start();
    EXPECT_TRUE(fakes().messages->texts().isEmpty()) << fakes().messages->texts().join('|').toStdString();
    EXPECT_EQ(window->s1->itemIndex(), 98);
    EXPECT_EQ(window->s2->itemIndex(), 14);
    EXPECT_EQ(window->s3->itemIndex(), 5);
    EXPECT_EQ(window->s4->itemIndex(), 13);
    EXPECT_EQ(window->suiTabControl1->tabIndex(), 1);
    EXPECT_EQ(visibleCombos(), "s2");
    EXPECT_EQ(visiblePanels(), "yun3"); // the restored 入声 group shows on its own panel
    EXPECT_EQ(text(window->pingsheng), "level half of last run");
    EXPECT_EQ(text(window->zesheng), "oblique half of last run");
    EXPECT_EQ(text(window->yunbu), "whole group of last run");
    // Size 10 is the form's own choice; the restored texts show at it all the same.
    EXPECT_TRUE(window->suiRadioButton4->checked());
    for (const ui::RichEdit* view : {window->yunbu, window->pingsheng, window->zesheng})
        EXPECT_EQ(sizesIn(view), std::set<double>{10}) << view->name().toStdString();
}

TEST_F(RhymePanel, StartUpAppliesARestoredSizeOtherThanTheFormsOwn)
{
    wf.write("Tem\\10.dat", markerRtf("whole group of last run", 40));
    wf.write("Tcini.ini", "[Temp]\r\ncheck4=0\r\ncheck8=1\r\n");
    start();
    EXPECT_TRUE(window->suiRadioButton8->checked());
    EXPECT_FALSE(window->suiRadioButton4->checked());
    EXPECT_EQ(sizesIn(window->yunbu), std::set<double>{22});
}

// Showing the restored texts at the ticked size is not a change of theirs: an untouched
// rhyme view's state file keeps its bytes at exit.
TEST_F(RhymePanel, RestoredSizeLeavesTheStateFilesAlone)
{
    const QByteArray stored = markerRtf("whole group of last run", 40);
    wf.write("Tem\\10.dat", stored);
    wf.write("Tcini.ini", "[Temp]\r\ncheck4=0\r\ncheck9=1\r\n");
    start();
    ASSERT_EQ(sizesIn(window->yunbu), std::set<double>{25});
    window->close();
    EXPECT_EQ(wf.read("Tem\\10.dat"), stored);
}

} // namespace
