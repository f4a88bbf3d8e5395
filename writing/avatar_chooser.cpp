/*
 * A dialog of twenty clickable pictures in two sets of ten that share one grid: the two radio
 * buttons swap which set shows, and a click on picture k shows avatar k of the list it was given,
 * hides every other one there and closes the dialog.
 */
#include "writing/avatar_chooser.h"

#include <QCursor>

namespace {

constexpr int pictureSize = 97;
constexpr int rowTops[] = {104, 216};
constexpr int columnLefts[] = {40, 152, 272, 388, 508};

QString avatarName(int k) { return k == 1 ? QStringLiteral("im1") : QStringLiteral("Im%1").arg(k); }

} // namespace

TForm20::TForm20(QList<ui::Image*> mainAvatars) : ui::Form(QStringLiteral("Form20")), mainAvatars_(std::move(mainAvatars))
{
    setCaption(QStringLiteral("选择头像"));
    setClientSize(667, 469);
    MAKE(Shape1, this);
    Shape1->setBounds(4, 56, 659, 313);
    Shape1->widget()->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid #8da2c0; background: white; }"));
    for (int k = 1; k <= 20; ++k) {
        const int place = (k - 1) % 10; // the two sets share the same ten places
        // The number is padded to two digits, so picture 7 loads avatar07.jpg.
        auto* picture = new ui::Image(this, avatarName(k), QStringLiteral(":/writing/images/avatar%1.jpg").arg(k, 2, 10, QChar('0')));
        // Places 0–4 fill the top row and 5–9 the bottom one: picture 13 has place 2, so it sits
        // at left 272, top 104; picture 7 has place 6, at left 152, top 216.
        picture->setBounds(columnLefts[place % 5], rowTops[place / 5], pictureSize, pictureSize);
        picture->widget()->setCursor(Qt::PointingHandCursor);
        picture->onClick = [this, k] { pictureClick(k); };
        // At first only pictures 11–20 show, as after a click on the first radio button.
        picture->setVisible(k > 10);
        pictures_ << picture;
    }
    MAKE(suiRadioButton1, this, QStringLiteral("男"), true);
    suiRadioButton1->setBounds(248, 392, 60, 22);
    suiRadioButton1->onClick = [this] { suiRadioButton1Click(); };
    MAKE(suiRadioButton2, this, QStringLiteral("女"));
    suiRadioButton2->setBounds(352, 392, 60, 22);
    suiRadioButton2->onClick = [this] { suiRadioButton2Click(); };
    MAKE(suiButton1, this, QStringLiteral("关闭"));
    suiButton1->setBounds(564, 428, 80, 26);
    suiButton1->onClick = [this] { suiButton1Click(); };
    setCancelButton(suiButton1);
    centreOnScreen();
    create();
}

void TForm20::showSet(int first, int last, bool visible)
{
    for (int k = first; k <= last; ++k) pictures_[k - 1]->setVisible(visible);
}

void TForm20::suiRadioButton1Click()
{
    showSet(1, 10, false);
    showSet(11, 20, true);
}

void TForm20::suiRadioButton2Click()
{
    showSet(1, 10, true);
    showSet(11, 20, false);
}

void TForm20::setAvatar(const QList<ui::Image*>& avatars, int k)
{
    // k counts from 1; a k outside 1 to the list's size leaves every avatar as it was.
    if (k < 1 || k > avatars.size()) return;
    avatars[k - 1]->setVisible(true);
    for (int i = 0; i < avatars.size(); ++i)
        if (i != k - 1) avatars[i]->setVisible(false);
}

void TForm20::pictureClick(int k)
{
    setAvatar(mainAvatars_, k);
    close();
}

void TForm20::suiButton1Click() { close(); }
