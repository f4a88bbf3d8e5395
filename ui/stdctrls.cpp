#include "ui/stdctrls.h"
#include "ui/own_look.h"
#include "ui/focus.h"

#include "common/files.h"
#include "ui/menus.h"
#include "ui/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace ui {
namespace {

// A label that reports the user's clicks and mouse moves, with an optional line at its foot.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked, doubleClicked;
    QColor footLine;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        if (!footLine.isValid()) return;
        QPainter p(this);
        p.fillRect(0, height() - 1, width(), 1, footLine);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked) clicked();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QLabel::mouseDoubleClickEvent(e);
        if (doubleClicked) doubleClicked();
    }
};

// A list that tells the user's own selections from the code's.
class UserListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> userSelected, userDoubleClicked;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QListWidget::mousePressEvent(e);
        // The second press of a double-click on the same row belongs to the double-click,
        // not to a new click; a quick press on another row is a click of its own.
        const int pressedRow = row(itemAt(e->position().toPoint()));
        const bool secondOfDouble = lastPress_.isValid() && pressedRow == lastPressRow_
                                    && lastPress_.elapsed() < QApplication::doubleClickInterval();
        lastPress_.start();
        lastPressRow_ = pressedRow;
        if (secondOfDouble) return;
        if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint()) && userSelected) {
            clickedInPress_ = true;
            userSelected();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const int before = currentRow();
        clickedInPress_ = false;
        QListWidget::mouseDoubleClickEvent(e); // may pass through mousePressEvent
        QListWidgetItem* item = itemAt(e->position().toPoint());
        if (!item) return;
        // A double-click that lands on a row not yet selected selects it first.
        if (row(item) != before && !clickedInPress_ && userSelected) userSelected();
        lastPress_.invalidate();
        if (userDoubleClicked) userDoubleClicked();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        if (currentRow() != before && userSelected) userSelected();
    }

private:
    QElapsedTimer lastPress_;
    int lastPressRow_ = -1;
    bool clickedInPress_ = false;
};

// Drop-down lists open below their box with the control's own row count and a scroll bar,
// whatever the style: Fusion would otherwise open a list as tall as the screen.
class RowCountStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    static QStyle* instance()
    {
        static QPointer<RowCountStyle> style;
        if (!style) {
            style = new RowCountStyle;
            style->setParent(qApp);
        }
        return style;
    }
};

// A drop-down with more rows than it shows has a scroll bar, also in a window with a style
// sheet (whose style would open the list without one).
class DropDownBox : public QComboBox {
public:
    void showPopup() override
    {
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QComboBox::showPopup();
    }
};

} // namespace

// ---- Panel
namespace {

// The look of a panel with a title band is painted here rather than by a style sheet: a
// style sheet on a panel makes every control inside it go through the style-sheet style,
// which costs most of the building of a window of many such panels.
const QColor kBandBorder(0xa9, 0xb4, 0xc6);

// A panel's frame: a plain frame, or with a title band a one-pixel border round a light
// background (the border counts in the frame's width, as a style sheet's would).
class PanelFrame : public QFrame {
public:
    QColor topLine;
    void showBorder()
    {
        bordered_ = true;
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (topLine.isValid()) QPainter(this).fillRect(0, 0, width(), 1, topLine);
        if (!bordered_) return QFrame::paintEvent(event);
        QPainter p(this);
        p.fillRect(rect(), QColor(0xf7, 0xf5, 0xef));
        p.setPen(kBandBorder);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool bordered_ = false;
};

// The band across a panel's top: a light blue gradient over a border line at its foot.
class TitleBand : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect band(0, 0, width(), height() - 1);
        QLinearGradient shade(band.topLeft(), band.bottomLeft());
        shade.setColorAt(0, QColor(0xee, 0xf2, 0xf9));
        shade.setColorAt(1, QColor(0xc9, 0xd5, 0xe8));
        p.fillRect(band, shade);
        p.setPen(kBandBorder);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

} // namespace

Panel::Panel(Control* parent, const QString& name, const QString& caption)
    : Control(parent, name, new PanelFrame)
{
    auto* frame = static_cast<QFrame*>(widget());
    frame->setFrameShape(QFrame::StyledPanel);
    captionLabel_ = new QLabel(caption, frame);
    captionLabel_->setAlignment(Qt::AlignCenter);
    captionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    captionLabel_->setVisible(!caption.isEmpty());
    captionLabel_->lower();
    captionLabel_->resize(frame->size());
    frame->installEventFilter(this);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    // keep the caption centred and the title band across the top as the panel is laid out
    if (watched == widget() && event->type() == QEvent::Resize) {
        if (captionLabel_) captionLabel_->resize(widget()->size());
        placeTitleBand();
    }
    return Control::eventFilter(watched, event);
}

void Panel::showTitleBand()
{
    if (titleBand_) return;
    auto* frame = static_cast<PanelFrame*>(widget());
    frame->showBorder();
    titleBand_ = new TitleBand(frame);
    titleBand_->setObjectName(QStringLiteral("titleBand"));
    if (captionLabel_) {
        captionLabel_->setMaximumHeight(titleBandHeight());
        QPalette text = captionLabel_->palette();
        text.setColor(QPalette::WindowText, QColor(0x20, 0x30, 0x50));
        captionLabel_->setPalette(text);
        QFont bold; // only the weight is the label's own; the rest follows the panel's font
        bold.setBold(true);
        captionLabel_->setFont(bold);
        captionLabel_->raise();
    }
    placeTitleBand();
}

void Panel::placeTitleBand()
{
    if (titleBand_) titleBand_->setGeometry(0, 0, widget()->width(), titleBandHeight());
    if (foldButton_) foldButton_->move(widget()->width() - foldButton_->width() - 2, 1);
}

void Panel::setCollapsible(int openHeight)
{
    showTitleBand();
    if (!foldButton_) {
        foldButton_ = new QToolButton(widget());
        foldButton_->setAutoRaise(true);
        foldButton_->setFocusPolicy(Qt::NoFocus); // the panel's chrome, like a title bar's buttons
        foldButton_->setFixedSize(titleBandHeight() - 2, titleBandHeight() - 2);
        // the user's fold and unfold; code folds through setCollapsed
        QObject::connect(foldButton_, &QToolButton::clicked, this, [this] { setCollapsed(!collapsed_); });
        foldButton_->raise();
    }
    setOpenHeight(openHeight);
    placeTitleBand();
}

void Panel::setOpenHeight(int height)
{
    openHeight_ = std::max(height, titleBandHeight() + 2);
    applyFold();
}

void Panel::setCollapsed(bool collapsed)
{
    collapsed_ = collapsed;
    applyFold();
}

void Panel::applyFold()
{
    if (!foldButton_) return;
    widget()->setFixedHeight(collapsed_ ? titleBandHeight() + 2 : openHeight_);
    foldButton_->setText(collapsed_ ? QStringLiteral("▼") : QStringLiteral("▲"));
    foldButton_->setToolTip(collapsed_ ? QStringLiteral("展开") : QStringLiteral("折叠"));
}

QString Panel::caption() const { return captionLabel_ ? captionLabel_->text() : QString(); }

void Panel::setCaption(const QString& caption)
{
    if (!captionLabel_) return;
    captionLabel_->setText(caption);
    captionLabel_->setVisible(!caption.isEmpty());
}

void Panel::setColor(const QColor& color)
{
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, color);
    widget()->setPalette(p);
    widget()->setAutoFillBackground(true);
}

void Panel::setTopLine(const QColor& color)
{
    static_cast<PanelFrame*>(widget())->topLine = color;
    widget()->update();
}

// ---- Label
Label::Label(Control* parent, const QString& name, const QString& caption)
    : Control(parent, name, new ClickLabel(caption))
{
    static_cast<ClickLabel*>(widget())->clicked = [this] { dispatch(onClick); };
}

QString Label::caption() const { return label()->text(); }
void Label::setCaption(const QString& caption) { label()->setText(caption); }
QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setFootLine(const QColor& color)
{
    static_cast<ClickLabel*>(widget())->footLine = color;
    widget()->update();
}

// ---- LinkLabel
LinkLabel::LinkLabel(Control* parent, const QString& name, const QString& caption, const QString& url)
    : Control(parent, name, new ClickLabel), url_(url)
{
    auto* label = static_cast<ClickLabel*>(widget());
    label->setText(caption);
    label->setCursor(Qt::PointingHandCursor);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0xCC));
    label->setPalette(p);
    label->clicked = [this] { click(); };
}

QString LinkLabel::caption() const { return static_cast<QLabel*>(widget())->text(); }

void LinkLabel::click()
{
    dispatch([this] {
        if (!url_.trimmed().isEmpty()) services().shell().open(url_.trimmed());
        if (onClick) onClick();
    });
}

// ---- Image
namespace {

// A picture is decoded when it is first shown (or its size asked for with no fixed size), so
// the many pictures of pages that are not shown cost nothing at start.
class PictureLabel : public ClickLabel {
public:
    void setPicture(const QString& resource)
    {
        if (resource.isEmpty()) {
            pending_.clear();
            setPixmap(QPixmap()); // no picture
            return;
        }
        pending_ = resource;
        pendingSize_ = QSize();
        if (isVisible()) decode();
    }
    QSize sizeHint() const override { return pending_.isEmpty() ? ClickLabel::sizeHint() : pendingSize(); }
    QSize minimumSizeHint() const override
    {
        return pending_.isEmpty() ? ClickLabel::minimumSizeHint() : pendingSize();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        decode();
        ClickLabel::showEvent(event);
    }

private:
    void decode()
    {
        if (pending_.isNull()) return;
        const QString resource = std::exchange(pending_, QString());
        setPixmap(QPixmap(resource));
    }
    // The size the decoded picture will ask for: its own, plus the label's margins.
    QSize pendingSize() const
    {
        if (!pendingSize_.isValid()) pendingSize_ = QImageReader(pending_).size(); // read from the header once
        const QSize picture = pendingSize_;
        const QMargins m = contentsMargins();
        return QSize(std::max(picture.width(), 0) + m.left() + m.right(), std::max(picture.height(), 0) + m.top() + m.bottom())
            .expandedTo(minimumSize());
    }
    QString pending_;
    mutable QSize pendingSize_;
};

} // namespace

Image::Image(Control* parent, const QString& name, const QString& resource)
    : Control(parent, name, new PictureLabel)
{
    auto* label = static_cast<PictureLabel*>(widget());
    label->setScaledContents(true);
    label->clicked = [this] { dispatch(onClick); };
    label->doubleClicked = [this] { dispatch(onDblClick); };
    if (!resource.isEmpty()) setPicture(resource);
}

void Image::setPicture(const QString& resource)
{
    resource_ = resource;
    static_cast<PictureLabel*>(widget())->setPicture(resource);
}

namespace {

// Shown only while one of its pictures is.
class PicturePlace : public QWidget {
public:
    PicturePlace(QWidget* parent, QSize size, std::initializer_list<Image*> pictures) : QWidget(parent)
    {
        setFixedSize(size);
        for (Image* picture : pictures) {
            QWidget* w = picture->widget();
            w->setParent(this);
            w->setFixedSize(size);
            w->move(0, 0);
            w->raise();
            w->installEventFilter(this);
            pictures_ << w;
        }
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) follow();
        return QWidget::eventFilter(watched, event);
    }

private:
    void follow()
    {
        bool any = false;
        for (QWidget* w : pictures_) any = any || (w && !w->isHidden());
        setVisible(any);
    }
    QList<QPointer<QWidget>> pictures_;
};

} // namespace

QWidget* stackPictures(QWidget* parent, QSize size, std::initializer_list<Image*> pictures)
{
    return new PicturePlace(parent, size, pictures);
}

// ---- Button
namespace {

// A speed button that draws itself in a window's own look once it is given one.
class LookToolButton : public QToolButton {
public:
    void setLook(const ButtonLook& look)
    {
        look_ = look;
        setAttribute(Qt::WA_Hover);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!look_) return QToolButton::paintEvent(event);
        QStyleOptionToolButton state;
        initStyleOption(&state);
        const ButtonLook::Colours& colours = (state.state & QStyle::State_Sunken)      ? look_->down
                                             : (state.state & QStyle::State_MouseOver) ? look_->hover
                                                                                       : look_->rest;
        QPainter p(this);
        paintBox(p, rect(), {.fill = colours.fill, .line = look_->line, .radius = look_->radius});
        QPalette text = state.palette;
        text.setColor(QPalette::ButtonText, colours.text);
        int align = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &state, this)) align |= Qt::TextHideMnemonic;
        style()->drawItemText(&p, rect().adjusted(1, 1, -1, -1), align, text, state.state & QStyle::State_Enabled,
                              state.text, QPalette::ButtonText);
    }

private:
    std::optional<ButtonLook> look_;
};

} // namespace

static QAbstractButton* makeButton(ButtonStyle style, const QString& caption)
{
    if (style == ButtonStyle::Push) {
        // Only the button a window names as its default takes Enter for the window.
        auto* b = new QPushButton(caption);
        b->setAutoDefault(false);
        return b;
    }
    auto* b = new LookToolButton;
    b->setText(caption);
    b->setAutoRaise(style == ButtonStyle::Flat);
    // A flat or tool button is a speed button: it never takes the focus, so Tab passes it and
    // a click leaves the focus on the control its command acts on.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

Button::Button(Control* parent, const QString& name, const QString& caption, ButtonStyle style)
    : Control(parent, name, makeButton(style, caption))
{
    connect(static_cast<QAbstractButton*>(widget()), &QAbstractButton::clicked, this, [this] { click(); });
}

QString Button::caption() const { return static_cast<QAbstractButton*>(widget())->text(); }
void Button::setCaption(const QString& caption) { static_cast<QAbstractButton*>(widget())->setText(caption); }
void Button::click() { dispatch(onClick); }

void Button::setLook(const ButtonLook& look)
{
    if (auto* b = dynamic_cast<LookToolButton*>(widget())) b->setLook(look);
}

// ---- CheckBox
CheckBox::CheckBox(Control* parent, const QString& name, const QString& caption, bool checked)
    : Control(parent, name, new QCheckBox(caption)), checked_(checked)
{
    box_ = static_cast<QAbstractButton*>(widget());
    box_->setChecked(checked);
    connect(box_, &QAbstractButton::clicked, this, [this](bool c) { userToggled(c); });
}

QString CheckBox::caption() const { return box_->text(); }


void CheckBox::setCaptionSpacing(int pixels)
{
    // A style of its own would give the box the style's colours; it keeps those it was given.
    const bool ownColours = box_->testAttribute(Qt::WA_SetPalette);
    const QPalette colours = box_->palette();
    box_->setStyle(captionSpacingStyle(pixels));
    if (ownColours) box_->setPalette(colours);
    box_->updateGeometry();
}

void CheckBox::setChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    {
        QSignalBlocker quiet(box_);
        box_->setChecked(checked);
    }
    dispatch(onClick);
}

void CheckBox::userToggled(bool checked) { setChecked(checked); }

// ---- RadioButton
RadioButton::RadioButton(Control* parent, const QString& name, const QString& caption, bool checked)
    : Control(parent, name, new QRadioButton(caption)), checked_(checked)
{
    button_ = static_cast<QAbstractButton*>(widget());
    button_->setAutoExclusive(false);
    showState();
    connect(button_, &QAbstractButton::clicked, this, [this] { userClicked(); });
}

QString RadioButton::caption() const { return button_->text(); }

void RadioButton::showState()
{
    QSignalBlocker quiet(button_);
    button_->setChecked(checked_);
}

void RadioButton::setChecked(bool checked)
{
    if (checked == checked_) return;
    if (!checked) {
        checked_ = false;
        showState();
        return;
    }
    if (Control* group = parentControl()) {
        for (RadioButton* sibling : group->findChildren<RadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling != this && sibling->checked_) {
                sibling->checked_ = false;
                sibling->showState();
            }
    }
    checked_ = true;
    showState();
    dispatch(onClick);
}

void RadioButton::userClicked()
{
    if (checked_) {
        showState(); // Qt unticked it; a click on the ticked button leaves it ticked
        if (clickWhenChecked) dispatch(onClick);
        return;
    }
    setChecked(true);
}

// ---- RadioGroup
RadioGroup::RadioGroup(Control* parent, const QString& name, const QString& caption, const QStringList& items)
    : Control(parent, name, new QFrame), items_(items)
{
    auto* layout = new QVBoxLayout(widget());
    if (!caption.isEmpty()) layout->addWidget(new QLabel(caption));
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i]);
        b->setAutoExclusive(false);
        layout->addWidget(b);
        buttons_ << b;
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            if (index_ == i) {
                QSignalBlocker quiet(buttons_[i]);
                buttons_[i]->setChecked(true);
                return;
            }
            setItemIndex(i);
        });
    }
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= items_.size() || index == index_) return;
    index_ = index;
    for (int i = 0; i < buttons_.size(); ++i) {
        QSignalBlocker quiet(buttons_[i]);
        buttons_[i]->setChecked(i == index);
    }
    if (index >= 0) dispatch(onClick);
}

// ---- Edit
Edit::Edit(Control* parent, const QString& name, const QString& text)
    : Control(parent, name, new QLineEdit(text))
{
    lineEdit()->installEventFilter(this);
    routeEditKeys(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { dispatch(onChange); });
    connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] { dispatch(onSelectionChange); });
}

QLineEdit* Edit::lineEdit() const { return static_cast<QLineEdit*>(widget()); }
QString Edit::text() const { return lineEdit()->text(); }

void Edit::setText(const QString& text)
{
    QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(text);
}

void Edit::setReadOnly(bool readOnly) { lineEdit()->setReadOnly(readOnly); }
bool Edit::readOnly() const { return lineEdit()->isReadOnly(); }

void Edit::pressEnter()
{
    if (!searchButton_) return;
    // the focus moves on as Tab would, then the search runs
    moveFocusInReadingOrder(lineEdit()->window(), true, lineEdit());
    searchButton_->click();
}

// The box's own context menu runs the same edit commands as its keys: the clipboard's first
// line for 粘贴, plain text alone for 剪切 and 复制.
void Edit::showContextMenu(const QPoint& globalPos)
{
    QLineEdit* box = lineEdit();
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's items carry their keys after a tab, as the key's own text.
    const std::pair<QKeySequence::StandardKey, EditCommand> ours[] = {
        {QKeySequence::Cut, EditCommand::Cut},   {QKeySequence::Copy, EditCommand::Copy},
        {QKeySequence::Paste, EditCommand::Paste}, {QKeySequence::Undo, EditCommand::Undo},
        {QKeySequence::Redo, EditCommand::Redo}, {QKeySequence::SelectAll, EditCommand::SelectAll},
    };
    for (QAction* action : menu->actions())
        for (const auto& [key, command] : ours) {
            if (action->text().section('\t', 1) != QKeySequence(key).toString(QKeySequence::NativeText)) continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, box, [box, command] { runEditCommand(box, command); });
        }
    menu->popup(globalPos);
}

// The watched object is compared with the widget before the widget is taken as a line edit:
// a filter also sees the events of a widget that is being destroyed, no longer a line edit.
bool Edit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget()) return Control::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu && lineEdit()->contextMenuPolicy() == Qt::DefaultContextMenu) {
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress && searchButton_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pressEnter();
            return true; // consumed
        }
    }
    return Control::eventFilter(watched, event);
}

// ---- Memo
Memo::Memo(Control* parent, const QString& name, const QString& text)
    : Control(parent, name, new QPlainTextEdit(text))
{
    editor()->setTabChangesFocus(true); // Tab moves on to the next control, as in every box of the program
    routeEditKeys(editor());
    connect(editor(), &QPlainTextEdit::textChanged, this, [this] { dispatch(onChange); });
}

QPlainTextEdit* Memo::editor() const { return static_cast<QPlainTextEdit*>(widget()); }
QString Memo::text() const { return editor()->toPlainText(); }

void Memo::setText(const QString& text)
{
    QSignalBlocker quiet(editor());
    editor()->setPlainText(text);
}

QStringList Memo::lines() const { return files::splitLines(text()); }
void Memo::setLines(const QStringList& lines) { setText(lines.join('\n')); }
bool Memo::readOnly() const { return editor()->isReadOnly(); }
void Memo::setReadOnly(bool readOnly) { editor()->setReadOnly(readOnly); }
void Memo::setWordWrap(bool wrap) { editor()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

void Memo::loadFromFile(const QString& programPath) { setText(files::readPlainText(programPath)); }

void Memo::saveToFile(const QString& programPath) const { files::saveBytes(programPath, files::crlfText(text())); }
void Memo::selectAll() { editor()->selectAll(); }

// ---- SpinEdit
SpinEdit::SpinEdit(Control* parent, const QString& name, int minValue, int maxValue, int value)
    : Control(parent, name, new QSpinBox), min_(minValue), max_(maxValue), value_(std::clamp(value, minValue, maxValue))
{
    spin_ = static_cast<QSpinBox*>(widget());
    spin_->setRange(min_, max_);
    spin_->setValue(value_);
    connect(spin_, &QSpinBox::valueChanged, this, [this](int v) {
        if (v == value_) return;
        value_ = v;
        dispatch(onChange);
    });
}

void SpinEdit::setValue(int value)
{
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    {
        QSignalBlocker quiet(spin_);
        spin_->setValue(value);
    }
    dispatch(onChange);
}

// ---- ListBox
ListBox::ListBox(Control* parent, const QString& name) : Control(parent, name, new UserListWidget)
{
    auto* w = static_cast<UserListWidget*>(widget());
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->userSelected = [this] { dispatch(onClick); };
    w->userDoubleClicked = [this] { dispatch(onDblClick); };
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }

void ListBox::setRowsOfOneHeight(bool on) { list()->setUniformItemSizes(on); }

QStringList ListBox::items() const
{
    QStringList out;
    for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
    return out;
}

void ListBox::setItems(const QStringList& items)
{
    QSignalBlocker quiet(list());
    list()->clear();
    list()->addItems(items);
    list()->setCurrentRow(-1);
    list()->clearSelection();
}

void ListBox::addItem(const QString& item)
{
    QSignalBlocker quiet(list());
    list()->addItem(item);
}

void ListBox::clear() { setItems({}); }
int ListBox::count() const { return list()->count(); }

int ListBox::itemIndex() const
{
    const QList<QListWidgetItem*> selected = list()->selectedItems();
    return selected.isEmpty() ? -1 : list()->row(selected.first());
}

void ListBox::setItemIndex(int index)
{
    QSignalBlocker quiet(list());
    if (index < 0 || index >= count()) {
        list()->clearSelection();
        list()->setCurrentRow(-1);
        return;
    }
    list()->setCurrentRow(index);
    list()->item(index)->setSelected(true);
}

QString ListBox::itemText(int index) const
{
    return index >= 0 && index < count() ? list()->item(index)->text() : QString();
}

void ListBox::loadFromFile(const QString& programPath) { setItems(files::readList(programPath)); }

// ---- ComboBox
ComboBox::ComboBox(Control* parent, const QString& name) : Control(parent, name, new DropDownBox)
{
    combo()->setEditable(false);
    combo()->setStyle(RowCountStyle::instance());
    setDropDownCount(15);
    // The wheel picks only in a box the user has focused; elsewhere it scrolls what is
    // under the box. A wheel turn never takes the focus.
    combo()->setFocusPolicy(Qt::StrongFocus);
    combo()->installEventFilter(this);
    connect(combo(), &QComboBox::activated, this, [this] { dispatch(onChange); });
}

int ComboBox::dropDownCount() const { return combo()->maxVisibleItems(); }
void ComboBox::setDropDownCount(int rows) { combo()->setMaxVisibleItems(std::max(rows, 1)); }

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // compared before the cast: the widget may be being destroyed, no longer a combo box
    if (watched == widget() && event->type() == QEvent::Wheel && !combo()->hasFocus()) {
        event->ignore(); // passed on to the parent
        return true;
    }
    return Control::eventFilter(watched, event);
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

QStringList ComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < combo()->count(); ++i) out << combo()->itemText(i);
    return out;
}

void ComboBox::setItems(const QStringList& items)
{
    QSignalBlocker quiet(combo());
    combo()->clear();
    combo()->addItems(items);
    combo()->setCurrentIndex(-1);
}

int ComboBox::count() const { return combo()->count(); }
int ComboBox::itemIndex() const { return combo()->currentIndex(); }

void ComboBox::setItemIndex(int index)
{
    QSignalBlocker quiet(combo());
    combo()->setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString ComboBox::text() const { return combo()->currentText(); }

void ComboBox::pick(int index)
{
    setItemIndex(index);
    dispatch(onChange);
}

} // namespace ui
