#pragma once
#include "ui/control.h"

#include <QColor>
#include <QStringList>

class QTabBar;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QStatusBar;
class QLabel;
class QTimer;
class QToolButton;
class QVariantAnimation;

namespace ui {

// A tab bar only. Runs onChange when its index changes to another of its tabs (0 to the
// last); no tab (-1) or an index past the ends changes nothing. Replacing the tabs runs nothing.
class TabControl : public Control {
    Q_OBJECT
public:
    TabControl(Control* parent, const QString& name, const QStringList& tabs = {});
    QStringList tabs() const;
    void setTabs(const QStringList& tabs);
    int tabIndex() const { return index_; }
    void setTabIndex(int index);
    QTabBar* bar() const;
    Handler onChange;

private:
    void showIndex();
    int index_ = -1;
};

// The look of a page control's tabs when its window draws them itself: tabs with rounded
// top corners standing on a strip, shaded from top to foot, apart from the strip's top by a
// gap; the shown page's tab in its own fill with bold text, a tab under the mouse lighter.
struct TabLook {
    QColor strip, text, line, shadeTop, shadeFoot, shownFill, shownText, hoverFill;
    int height = 25;     // of a tab, inside its line
    int topGap = 9;      // of strip above every tab
    int sidePadding = 9; // between a tab's line and its caption
    int firstIndent = 3; // of strip before the first tab
    int radius = 5;
};

class PageControl;

// One page of a page control. Its tab can be hidden while the page can still be shown.
class TabSheet : public Control {
    Q_OBJECT
public:
    TabSheet(PageControl* owner, const QString& name, const QString& caption);
    QString caption() const { return caption_; }
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v);

private:
    PageControl* owner_;
    QString caption_;
    bool tabVisible_ = true;
};

class PageControl : public Control {
    Q_OBJECT
public:
    PageControl(Control* parent, const QString& name);
    QWidget* container() const override;
    QList<TabSheet*> pages() const { return pages_; }
    TabSheet* activePage() const { return active_; }
    int activePageIndex() const { return int(pages_.indexOf(active_)); }
    void setActivePage(TabSheet* page); // shows the page, even one whose tab is hidden
    QTabBar* tabBar() const { return bar_; } // for a window's own look of the tabs
    void setTabLook(const TabLook& look);
    Handler onChange;                   // user's tab choice only

private:
    friend class TabSheet;
    void addPage(TabSheet* page);
    void rebuildTabs();
    QTabBar* bar_;
    QStackedWidget* stack_;
    QList<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

// Read-only tree. Only a real change of the selection by the user runs onChange; gaining
// the focus, expanding or collapsing does not, and neither does a change from code.
class TreeView : public Control {
    Q_OBJECT
public:
    TreeView(Control* parent, const QString& name);
    QTreeWidget* tree() const;
    // Adds a node under `parentNode` (null: top level) and returns it.
    QTreeWidgetItem* addNode(QTreeWidgetItem* parentNode, const QString& text);
    void clear();
    QTreeWidgetItem* selected() const;
    QString selectedText() const;
    void setSelected(QTreeWidgetItem* node);
    Handler onChange;
};

class StatusBar : public Control {
    Q_OBJECT
public:
    StatusBar(Control* parent, const QString& name, const QList<int>& panelWidths);
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

private:
    QList<QLabel*> panels_;
};

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* owner, const QString& name, int intervalMs, bool enabled = true);
    bool enabled() const;
    void setEnabled(bool enabled);
    int interval() const;
    void fire(); // as the timer would
    Handler onTimer;

private:
    QTimer* timer_;
};

// A collapsible side panel: a handle strip along one edge and a content area. Pinned, it
// stays open. It opens on mouse-over, or on a click of the handle when openOnClick is set,
// sliding (animated) or at once.
class SideChannel : public Control {
    Q_OBJECT
public:
    enum class Side { Left, Right };
    SideChannel(Control* parent, const QString& name, const QString& caption, Side side, int openWidth);
    QWidget* container() const override { return content_; }
    bool pinned() const { return pinned_; }
    // From code: a pinned panel opens and stays open; an unpinned one folds to its strip until
    // the mouse (or a click, see openOnClick) opens it.
    void setPinned(bool pinned);
    bool isOpen() const { return open_; }
    void setOpen(bool open);
    bool openOnClick() const { return openOnClick_; }
    void setOpenOnClick(bool onClick) { openOnClick_ = onClick; }
    bool animated() const { return animated_; }
    void setAnimated(bool animated) { animated_ = animated; }
    int openWidth() const { return openWidth_; }
    static constexpr int handleWidth = 22;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWidth(int width);
    void setPinState(bool pinned);
    QWidget* handle_;
    QToolButton* pin_;
    QWidget* content_;
    Side side_;
    int openWidth_;
    bool pinned_ = true;
    bool open_ = true;
    bool openOnClick_ = false;
    bool animated_ = true;
    QVariantAnimation* animation_ = nullptr;
};

} // namespace ui
