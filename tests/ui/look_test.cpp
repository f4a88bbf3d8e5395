#include "tests/harness/fakes.h"
#include "ui/application.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <QTranslator>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

struct LookCase {
    const char* what;
    std::function<QWidget*()> make;
};

class DisabledLook : public testing::TestWithParam<LookCase> {};

// The programs' palette under Fusion: a disabled control is drawn differently from the
// same control enabled.
TEST_P(DisabledLook, DiffersFromEnabled)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto render = [&](bool enabled) {
        std::unique_ptr<QWidget> w(GetParam().make());
        w->setStyle(fusion.get());
        w->setPalette(ui::programPalette());
        w->resize(120, 24);
        w->setEnabled(enabled);
        return w->grab().toImage();
    };
    EXPECT_TRUE(render(true) != render(false)) << "enabled and disabled draw the same pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DisabledLook,
    testing::Values(LookCase{"check_box", [] { return new QCheckBox(QStringLiteral("半透效果")); }},
                    LookCase{"checked_box", [] {
                                 auto* b = new QCheckBox(QStringLiteral("隐藏标题"));
                                 b->setChecked(true);
                                 return b;
                             }},
                    LookCase{"radio_button", [] { return new QRadioButton(QStringLiteral("单倍行距")); }},
                    LookCase{"push_button", [] { return new QPushButton(QStringLiteral("确定")); }},
                    LookCase{"edit", [] { return new QLineEdit(QStringLiteral("十六字令")); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(QtStrings, EditBoxMenuSpeaksChinese)
{
    QTranslator* translator = ui::loadQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm is not installed";
    QLineEdit edit(QStringLiteral("平仄"));
    edit.selectAll();
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) captions << a->text().section('\t', 0, 0);
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_TRUE(captions.contains(QStringLiteral("复制(&C)"))) << captions.join(' ').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("粘贴(&P)")) || captions.contains(QStringLiteral("粘贴(&V)")))
        << captions.join(' ').toStdString();
}

} // namespace

namespace {

// Every character of the shipped texts is drawn: the rare ones outside the Noto CJK faces
// (CJK Extension B and later) find a glyph through the documents' font names.
TEST(FontFallback, EveryRareCharacterOfTheShippedTextsHasAGlyph)
{
    QApplication* app = qApp;
    ui::setupLook(*app);
    QSet<char32_t> rare;
    QDirIterator it(QStringLiteral(VELMORA_SOURCE "/content/data"), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (char32_t c : QString::fromUtf8(f.readAll()).toUcs4())
            if (c > 0xFFFF) rare.insert(c);
    }
    ASSERT_GT(rare.size(), 50) << "the shipped texts hold rare characters";
    QList<char32_t> all(rare.begin(), rare.end());
    std::sort(all.begin(), all.end());
    const QString text = QString::fromUcs4(all.data(), all.size());
    for (const char* family : {"宋体", "黑体"}) {
        QTextLayout layout(text, QFont(QString::fromUtf8(family)));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        QStringList missing;
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 index : run.glyphIndexes()) {
                if (index == 0) missing << run.rawFont().familyName();
                ++glyphs;
            }
        EXPECT_EQ(glyphs, all.size()) << family;
        EXPECT_TRUE(missing.isEmpty()) << family << ": " << missing.size() << " without a glyph";
    }
}

} // namespace
