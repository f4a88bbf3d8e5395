#pragma once
#include "ui/comctrls.h"

class QStackedLayout;
class QVBoxLayout;

// A tab control that carries its pages: the tab strip on top, the controls created with it
// as parent in one place below it, and a band between the two for a tool bar. Hiding the
// control hides its pages with it, as a tab control that holds its editors does.
class PagedTabControl : public ui::TabControl {
    Q_OBJECT
public:
    PagedTabControl(ui::Control* parent, const QString& name, const QStringList& tabs);

    // The whole control (strip, band and pages) for the parent's layout.
    QWidget* frame() const { return frame_; }
    QWidget* container() const override { return pages_; }
    void setVisible(bool v) override;

    // Puts a control created with this one as parent into the page area.
    void addPage(ui::Control* page);
    // Puts a control created elsewhere (a tool bar) between the strip and the pages.
    void addBand(ui::Control* band);
    // Where two tab controls share one place: `front` stays in front whenever it is shown.
    void setFront(PagedTabControl* front) { front_ = front; }

private:
    QWidget* frame_;
    QWidget* pages_;
    QStackedLayout* stack_;
    QVBoxLayout* column_;
    PagedTabControl* front_ = nullptr;
};
