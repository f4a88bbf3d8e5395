// Every section of the main window draws a filled page, not a blank one. With
// VELMORA_SHOT_DIR set, the pictures are also saved there as PNG files for a person to look at.
#include "form1_support.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>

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

} // namespace
