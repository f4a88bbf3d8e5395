#pragma once
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "ui/viewer.h"

// The viewer panel of a reading section: a captioned panel filled by the viewer, with the
// viewer toolbar above it. The builder creates the components under the names it is given.
struct ViewerToolbar {
    ui::Panel*& panel;
    ui::Panel*& toolbar;
    ui::Viewer*& viewer;
    ui::Button*& cut;
    ui::Button*& copy;
    ui::Button*& paste;
    ui::Button*& font;
    ui::Button*& color;
    ui::SpinEdit*& size;
    ui::RadioButton*& single;
    ui::RadioButton*& oneAndHalf;
    ui::RadioButton*& twice;
    ui::CheckBox*& waterLines;
    ui::Button** previous = nullptr;
    ui::Button** next = nullptr;
};

struct ViewerNames {
    const char* panel;
    const char* toolbar;
    const char* viewer;
    const char* cut;
    const char* copy;
    const char* paste;
    const char* font;
    const char* color;
    const char* size;
    const char* single;
    const char* oneAndHalf;
    const char* twice;
    const char* waterLines;
    const char* previous = nullptr;
    const char* next = nullptr;
};

// Returns the panel (already in no layout; the caller places it).
ui::Panel* buildViewerPanel(ui::Control* parent, const ViewerNames& names, ViewerToolbar out);
