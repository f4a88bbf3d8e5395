#pragma once
#include "ui/forms.h"
#include "ui/stdctrls.h"

// 选择头像: twenty pictures in two sets of ten ("女" 1–10, "男" 11–20); a click on one makes
// the main window's picture of the same number the avatar and closes the chooser.
class TForm20 : public ui::Form {
    Q_OBJECT
public:
    // mainAvatars: the main window's im1, Im2 to Im20 (may be empty for the instance that
    // start-up creates and never shows).
    explicit TForm20(QList<ui::Image*> mainAvatars = {});

    void suiRadioButton1Click(); // 男
    void suiRadioButton2Click(); // 女
    void pictureClick(int k);    // im1Click, Im2Click to Im20Click
    void suiButton1Click();      // 关闭

    // Makes picture k (1 to 20) of `avatars` the one that shows.
    static void setAvatar(const QList<ui::Image*>& avatars, int k);

    QList<ui::Image*> pictures() const { return pictures_; } // im1, Im2 to Im20
    ui::Panel* Shape1 = nullptr;
    ui::RadioButton* suiRadioButton1 = nullptr;
    ui::RadioButton* suiRadioButton2 = nullptr;
    ui::Button* suiButton1 = nullptr;

private:
    void showSet(int first, int last, bool visible);
    QList<ui::Image*> mainAvatars_;
    QList<ui::Image*> pictures_;
};
