#pragma once
#include "ui/control.h"

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QStringList>

#include <initializer_list>

class QAbstractButton;
class QLabel;
class QToolButton;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QComboBox;
class QListWidget;
class QFrame;

namespace ui {

class Button;

// A container with an optional centred caption.
class Panel : public Control {
    Q_OBJECT
public:
    Panel(Control* parent, const QString& name, const QString& caption = QString());
    QString caption() const;
    void setCaption(const QString& caption);
    void setColor(const QColor& color);
    // A one-pixel line of `color` across the panel's top row.
    void setTopLine(const QColor& color);

    // The caption as a title band across the top edge; a layout keeps its children below it
    // (titleBandHeight() plus the frame).
    void showTitleBand();
    static constexpr int titleBandHeight() { return 20; }
    // A fold button at the right end of the title band folds the panel to the band and opens
    // it again. The open height is kept while the panel is folded and applies when it opens.
    void setCollapsible(int openHeight);
    void setOpenHeight(int height);
    int openHeight() const { return openHeight_; }
    bool collapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTitleBand();
    void applyFold();
    QPointer<QLabel> captionLabel_;
    QPointer<QWidget> titleBand_;
    QPointer<QToolButton> foldButton_;
    int openHeight_ = -1;
    bool collapsed_ = false;
};

class Label : public Control {
    Q_OBJECT
public:
    Label(Control* parent, const QString& name, const QString& caption = QString());
    QString caption() const;
    void setCaption(const QString& caption);
    QLabel* label() const;
    // A one-pixel line of `color` across the label's bottom row (the caption stays centred in the whole label).
    void setFootLine(const QColor& color);
    Handler onClick;
};

// A caption that opens its address through the shell service when clicked.
class LinkLabel : public Control {
    Q_OBJECT
public:
    LinkLabel(Control* parent, const QString& name, const QString& caption, const QString& url);
    QString caption() const;
    QString url() const { return url_; }
    void click(); // as the user's click: opens the address, then runs onClick
    Handler onClick;

private:
    QString url_;
};

// A picture from the compiled-in resources (":/images/...").
class Image : public Control {
    Q_OBJECT
public:
    Image(Control* parent, const QString& name, const QString& resource = QString());
    void setPicture(const QString& resource);
    QString picture() const { return resource_; }
    Handler onClick;
    Handler onDblClick;

private:
    QString resource_;
};

// One place of `size` holding `pictures` on top of each other, the last in front (a hover
// picture over its idle one). The place is shown only while one of its pictures is, so it
// takes no room while none is. Returns the place, for the caller's layout.
QWidget* stackPictures(QWidget* parent, QSize size, std::initializer_list<Image*> pictures);

// Flat and tool buttons are speed buttons: they never take the focus.
enum class ButtonStyle { Push, Flat, Tool };

// A flat or tool button's own look: a box with a one-pixel line, in one set of colours while
// it rests, another while the mouse is over it and another while it is held down.
struct ButtonLook {
    struct Colours {
        QColor fill, text;
    };
    Colours rest, hover, down;
    QColor line;
    int radius = 0;
};

class Button : public Control {
    Q_OBJECT
public:
    Button(Control* parent, const QString& name, const QString& caption, ButtonStyle style = ButtonStyle::Push);
    QString caption() const;
    void setCaption(const QString& caption);
    // Runs the handler at once, whether the button is visible or enabled or not.
    void click();
    void setLook(const ButtonLook& look); // flat and tool buttons
    Handler onClick;
};

// Runs onClick on every change of its ticked state, from the user or from code.
class CheckBox : public Control {
    Q_OBJECT
public:
    CheckBox(Control* parent, const QString& name, const QString& caption, bool checked = false);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    QString caption() const;
    // Pixels between the box and the caption (the style's own spacing until set).
    void setCaptionSpacing(int pixels);
    Handler onClick;

private:
    void userToggled(bool checked);
    QAbstractButton* box_;
    bool checked_;
};

// Groups by parent control. Runs onClick only when it becomes ticked, after unticking the
// others of its group; unticking runs nothing. A user click on the ticked button runs
// onClick again only when clickWhenChecked is set.
class RadioButton : public Control {
    Q_OBJECT
public:
    RadioButton(Control* parent, const QString& name, const QString& caption, bool checked = false);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    QString caption() const;
    bool clickWhenChecked = false;
    Handler onClick;

private:
    void userClicked();
    void showState();
    QAbstractButton* button_;
    bool checked_;
};

// A hidden or shown group of radio items carrying one index (-1 to count-1).
// Runs onClick only when an item becomes selected.
class RadioGroup : public Control {
    Q_OBJECT
public:
    RadioGroup(Control* parent, const QString& name, const QString& caption, const QStringList& items);
    int itemIndex() const { return index_; }
    void setItemIndex(int index);
    QStringList items() const { return items_; }
    Handler onClick;

private:
    QStringList items_;
    QList<QAbstractButton*> buttons_;
    int index_ = -1;
};

// One-line edit. With a search button set, Enter is consumed, the focus moves on as Tab
// would, and then the button is clicked from code.
class Edit : public Control {
    Q_OBJECT
public:
    Edit(Control* parent, const QString& name, const QString& text = QString());
    QString text() const;
    void setText(const QString& text);
    void setReadOnly(bool readOnly);
    bool readOnly() const;
    void setSearchButton(Button* button) { searchButton_ = button; }
    QLineEdit* lineEdit() const;
    Handler onChange; // user edits only
    // The selected text changed, by the user or by code (select all, a caret move that drops
    // the selection); text set from code runs nothing.
    Handler onSelectionChange;
    void pressEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& globalPos);
    Button* searchButton_ = nullptr;
};

// Plain-text memo. Files are code page 936; saving writes CR LF between lines.
class Memo : public Control {
    Q_OBJECT
public:
    Memo(Control* parent, const QString& name, const QString& text = QString());
    QString text() const;
    void setText(const QString& text);
    QStringList lines() const;
    void setLines(const QStringList& lines);
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    void setWordWrap(bool wrap);
    void loadFromFile(const QString& programPath);
    void saveToFile(const QString& programPath) const;
    void selectAll();
    QPlainTextEdit* editor() const;
    Handler onChange;
};

// Integer box that clamps to its range and runs onChange whenever the shown number changes.
class SpinEdit : public Control {
    Q_OBJECT
public:
    SpinEdit(Control* parent, const QString& name, int minValue, int maxValue, int value);
    int value() const { return value_; }
    void setValue(int value);
    Handler onChange;

private:
    QSpinBox* spin_;
    int min_, max_, value_;
};

// Single-selection list. Setting the selection from code runs nothing; replacing or
// clearing the entries leaves no selection. A user's selection runs onClick; a double-click
// on a row not yet selected runs onClick, then onDblClick.
class ListBox : public Control {
    Q_OBJECT
public:
    ListBox(Control* parent, const QString& name);
    QStringList items() const;
    void setItems(const QStringList& items);
    void addItem(const QString& item);
    void clear();
    int count() const;
    int itemIndex() const;
    void setItemIndex(int index);
    QString itemText(int index) const;
    void loadFromFile(const QString& programPath); // list file, plain text
    // Every row as high as the first, as the rows of a list of one-line names in one face
    // are: choosing a row then measures no row again.
    void setRowsOfOneHeight(bool on);
    QListWidget* list() const;
    Handler onClick;
    Handler onDblClick;
};

// Pick-only drop-down list (15 rows unless set). Setting the index from code runs nothing;
// a user's pick (from the list, by keyboard, or by the wheel while the box has the focus)
// runs onChange. The wheel over a box without the focus scrolls what lies under it.
class ComboBox : public Control {
    Q_OBJECT
public:
    ComboBox(Control* parent, const QString& name);
    QStringList items() const;
    void setItems(const QStringList& items);
    int count() const;
    int itemIndex() const;
    void setItemIndex(int index);
    QString text() const;
    QComboBox* combo() const;
    void pick(int index); // as the user's pick
    // Rows the open drop-down shows at most; more entries scroll.
    int dropDownCount() const;
    void setDropDownCount(int rows);
    Handler onChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
