// Every section of the main window draws a filled page, not a blank one. With
// VELMORA_SHOT_DIR set, the pictures are also saved there as PNG files for a person to look at.
#include "form1_support.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QStringList>

namespace {

class SectionsLook : public harness::UiTest {};

// Distinct colours in a grid of samples: a blank or half-built page has very few.
int colourVariety(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
    return int(colours.size());
}

TEST_F(SectionsLook, EverySectionDrawsItsComponents)
{
    harness::WorkFolder wf;
    wf.copyTree(QStringLiteral(VELMORA_DIST));
    auto f = openMainWindow(wf);
    f->widget()->resize(1280, 800);
    f->show();
    const QString shotDir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    const auto pages = f->suiPageControl1->pages();
    for (int i = 0; i < pages.size(); ++i) {
        f->showSection(i);
        QApplication::processEvents();
        const QImage image = f->widget()->grab().toImage();
        EXPECT_GT(colourVariety(image), 12) << pages[i]->caption().toStdString();
        if (!shotDir.isEmpty())
            image.save(QStringLiteral("%1/section-%2.png").arg(shotDir).arg(i, 2, 10, QChar('0')));
    }
    f->widget()->hide();
}

// The main window's controls all draw with the program's style and, where they set no font of
// their own, the window's font (宋体, 12 pixels high): none is put through the style-sheet style,
// which costs most of the window's building and gave the controls of the titled panels another
// font than the rest of the window.
TEST_F(SectionsLook, EveryControlDrawsWithTheProgramsStyleAndTheWindowsFont)
{
    harness::WorkFolder wf;
    wf.copyTree(QStringLiteral(VELMORA_DIST));
    auto f = openMainWindow(wf);
    QStringList otherStyle, otherFont;
    const QFont windowFont = f->widget()->font();
    for (QWidget* w : f->widget()->findChildren<QWidget*>()) {
        if (w->style()->inherits("QStyleSheetStyle")) otherStyle << w->objectName();
        const bool component = !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"));
        if (component && !w->testAttribute(Qt::WA_SetFont) && w->font() != windowFont) otherFont << w->objectName();
    }
    EXPECT_TRUE(otherStyle.isEmpty()) << otherStyle.join(", ").toStdString();
    EXPECT_TRUE(otherFont.isEmpty()) << otherFont.join(", ").toStdString();
    EXPECT_TRUE(f->suiPanel27->widget()->findChildren<QWidget*>().size() > 10); // 我的资料 holds its fields
}

} // namespace
