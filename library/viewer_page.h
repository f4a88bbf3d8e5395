#pragma once
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "ui/viewer.h"

#include <QList>

class TForm1;

// The viewer page of a reading section: a captioned panel filled by the viewer, with the
// viewer toolbar above it (cut, copy, paste, font, colour, the size box, the three spacing
// radios, the water-line box, and on four pages previous and next). Nine sections have one;
// each is built from a row of the table in viewer_page.cpp, which names its components as the
// window knows them, and the page sets the window's members to what it creates.
//
// The toolbars of the nine pages act as one: a spacing radio or the water-line box of any
// page sets every page's, and every viewer follows.
class ViewerPage {
public:
    struct Row;
    ViewerPage(TForm1& form, const Row& row);

    ui::Panel* panel = nullptr; // not yet in any layout: the section places it
    ui::Panel* toolbar = nullptr;
    ui::Viewer* viewer = nullptr;
    ui::Button* cut = nullptr;
    ui::Button* copy = nullptr;
    ui::Button* paste = nullptr;
    ui::Button* font = nullptr;
    ui::Button* colour = nullptr;
    ui::SpinEdit* size = nullptr;
    ui::RadioButton* single = nullptr;
    ui::RadioButton* oneAndHalf = nullptr;
    ui::RadioButton* twice = nullptr;
    ui::CheckBox* waterLines = nullptr;
    ui::Button* previous = nullptr; // null on pages without them
    ui::Button* next = nullptr;
    // The size the settings held at start-up, before the size box clamps it.
    int settingsSize = 11;

    // Number of the page's font, size and colour keys in the settings (font1 to font9).
    int fontKey() const;
    // Number of the settings key that keeps the panel's caption (text1 to text3), 0 for none.
    int captionKey() const;

    // The size box changed: the viewer takes its size.
    void sizeChanged();
    // The font dialog, shared by all toolbars and the drafts', opens with the last choice;
    // the viewer takes the chosen font and colour, and the size box and the viewer end on the
    // same size, 9 to 24.
    void fontClicked();
    // The colour dialog, shared likewise: the viewer takes the chosen colour.
    void colourClicked();
    // 剪切, 复制, 粘贴: on this page's viewer only, never on one the user cannot see.
    void cutClicked() const;
    void copyClicked() const;
    void pasteClicked() const;
    // Spacing `which` (0 single, 1 one and a half, 2 double) chosen on any page: every page
    // ticks it (a radio that becomes ticked runs its handler again, which then finds all
    // ticked) and every viewer takes it.
    static void spacingChosen(const QList<ViewerPage*>& pages, int which);
    // This page's water-line box was clicked: every page's box follows it, and every viewer
    // that follows the others (all but the novel page's), and this page's own.
    void waterLinesClicked(const QList<ViewerPage*>& pages);
    // Takes the spacing and water-line ticks of `master` without running any viewer rule
    // beyond the handlers the ticks run.
    void followToolbar(const ViewerPage& master);

private:
    const Row& row_;
};
