#include "tests/harness/fakes.h"
#include "ui/application.h"
#include "ui/fontdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTextLayout>
#include <QImage>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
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

namespace {

// The face Chinese text of `family` is drawn in, in lower case (as the face engine names it).
QString faceOf(const QString& family)
{
    QTextLayout layout(QStringLiteral("春眠不觉晓处处闻啼鸟"), QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.front().rawFont().familyName().toLower() : QStringLiteral("several faces");
}

// Every Windows font name the font dialog offers draws in a face of the name's own style, and
// a name without a face of its style is not offered, though a document naming it still draws.
TEST(MappedFaces, EachOfferedNameDrawsInAFaceOfItsOwnStyle)
{
    ui::setupLook(*qApp);
    const QString song = QStringLiteral("Noto Serif CJK SC"), kai = QStringLiteral("AR PL UKai CN"),
                  hei = QStringLiteral("Noto Sans CJK SC");
    const std::pair<const char*, QString> styles[] = {
        {"宋体", song}, {"新宋体", song}, {"SimSun", song},   {"NSimSun", song},         {"楷体", kai},
        {"楷体_GB2312", kai}, {"黑体", hei}, {"SimHei", hei}, {"微软雅黑", hei}, {"Microsoft YaHei", hei},
        {"MS Sans Serif", hei}, {"Tahoma", hei}, {"Arial", hei},
    };
    ui::FontDialog dialog({QFont(QStringLiteral("宋体")), Qt::black}, nullptr);
    const auto* families = dialog.findChild<QListWidget*>(QStringLiteral("familyList"));
    ASSERT_NE(families, nullptr);
    QStringList offered;
    for (int i = 0; i < families->count(); ++i) offered << families->item(i)->text();
    for (const auto& [name, face] : styles) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(offered.contains(QString::fromUtf8(name)));
        EXPECT_EQ(faceOf(QString::fromUtf8(name)), face.toLower());
    }
    // No installed face of these styles covers GB2312: not offered, drawn in the Song face.
    for (const char* name : {"仿宋", "仿宋_GB2312", "隶书"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(offered.contains(QString::fromUtf8(name)));
        EXPECT_EQ(faceOf(QString::fromUtf8(name)), song.toLower()); // the nearest face
    }
}

// The Kai face is a face of its own: 楷体 draws other shapes than 宋体 and 黑体.
TEST(MappedFaces, KaiDrawsOtherShapesThanSongAndHei)
{
    ui::setupLook(*qApp);
    const auto draw = [](const char* family) {
        QFont font(QString::fromUtf8(family));
        font.setPixelSize(24);
        QImage image(140, 32, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("永字八法"));
        return image;
    };
    const QImage kai = draw("楷体");
    EXPECT_NE(kai, draw("宋体"));
    EXPECT_NE(kai, draw("黑体"));
}

} // namespace
