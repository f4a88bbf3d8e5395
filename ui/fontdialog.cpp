#include "ui/fontdialog.h"

#include "ui/application.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

struct Style {
    const char* name;
    bool bold;
    bool italic;
};
constexpr Style kStyles[] = {{"常规", false, false}, {"斜体", false, true}, {"粗体", true, false}, {"粗斜体", true, true}};

// A font's size in points; one given in pixels is measured at the desktop's 96 pixels per inch.
double pointsOf(const QFont& f)
{
    if (f.pointSizeF() > 0) return f.pointSizeF();
    if (f.pixelSize() > 0) return f.pixelSize() * 72.0 / 96.0;
    return 10.5;
}

QString sizeText(double points)
{
    const double halves = std::round(points * 2) / 2;
    return halves == std::floor(halves) ? QString::number(int(halves)) : QString::number(halves, 'f', 1);
}

// The installed families and the names the programs map to them (the names the files carry).
QStringList familyNames(const QString& start)
{
    QStringList names;
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f)) names << f;
    names += mappedFontNames();
    if (!start.isEmpty()) names << start;
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return names;
}

QIcon swatch(const QColor& c)
{
    QPixmap p(24, 12);
    p.fill(c);
    QPainter painter(&p);
    painter.setPen(Qt::darkGray);
    painter.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return QIcon(p);
}

QListWidget* pickList(QWidget* parent, const QString& name, int width)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setMinimumWidth(width);
    list->setFixedHeight(150);
    return list;
}

} // namespace

const QList<FontDialog::NamedColour>& FontDialog::standardColours()
{
    static const QList<NamedColour> colours{
        {"黑色", qRgb(0, 0, 0)},         {"褐红色", qRgb(128, 0, 0)},   {"绿色", qRgb(0, 128, 0)},
        {"橄榄色", qRgb(128, 128, 0)},   {"深蓝色", qRgb(0, 0, 128)},   {"紫色", qRgb(128, 0, 128)},
        {"深青色", qRgb(0, 128, 128)},   {"灰色", qRgb(128, 128, 128)}, {"银色", qRgb(192, 192, 192)},
        {"红色", qRgb(255, 0, 0)},       {"酸橙色", qRgb(0, 255, 0)},   {"黄色", qRgb(255, 255, 0)},
        {"蓝色", qRgb(0, 0, 255)},       {"紫红色", qRgb(255, 0, 255)}, {"水绿色", qRgb(0, 255, 255)},
        {"白色", qRgb(255, 255, 255)},
    };
    return colours;
}

const QList<double>& FontDialog::listedSizes()
{
    static const QList<double> sizes{8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

FontDialog::FontDialog(const FontChoice& start, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("字体"));
    if (owner && (owner->window()->windowFlags() & Qt::WindowStaysOnTopHint)) setWindowFlag(Qt::WindowStaysOnTopHint);
    const QFont& font = start.font;

    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);

    familyBox_ = new QLineEdit(this);
    familyBox_->setObjectName(QStringLiteral("familyBox"));
    families_ = pickList(this, QStringLiteral("familyList"), 200);
    families_->addItems(familyNames(font.family()));
    styles_ = pickList(this, QStringLiteral("styleList"), 90);
    for (const Style& s : kStyles) styles_->addItem(QString::fromUtf8(s.name));
    sizeBox_ = new QLineEdit(this);
    sizeBox_->setObjectName(QStringLiteral("sizeBox"));
    sizes_ = pickList(this, QStringLiteral("sizeList"), 60);
    for (double s : listedSizes()) sizes_->addItem(sizeText(s));

    const auto caption = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* styleShown = new QLineEdit(this);
    styleShown->setReadOnly(true);
    styleShown->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(caption(QStringLiteral("字体(&F):"), familyBox_), 0, 0);
    grid->addWidget(caption(QStringLiteral("字形(&Y):"), styles_), 0, 1);
    grid->addWidget(caption(QStringLiteral("大小(&S):"), sizeBox_), 0, 2);
    grid->addWidget(familyBox_, 1, 0);
    grid->addWidget(styleShown, 1, 1);
    grid->addWidget(sizeBox_, 1, 2);
    grid->addWidget(families_, 2, 0);
    grid->addWidget(styles_, 2, 1);
    grid->addWidget(sizes_, 2, 2);
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);

    auto* lower = new QHBoxLayout;
    auto* effects = new QGroupBox(QStringLiteral("效果"), this);
    auto* effectsColumn = new QVBoxLayout(effects);
    strikeOut_ = new QCheckBox(QStringLiteral("删除线(&K)"), effects);
    underline_ = new QCheckBox(QStringLiteral("下划线(&U)"), effects);
    colours_ = new QComboBox(effects);
    colours_->setObjectName(QStringLiteral("colourBox"));
    for (const NamedColour& c : standardColours()) colours_->addItem(swatch(QColor(c.rgb)), QString::fromUtf8(c.name), QColor(c.rgb));
    const QColor startColour = start.color.isValid() ? start.color : QColor(Qt::black);
    int colourRow = colours_->findData(startColour);
    if (colourRow < 0) { // a colour of the text that is none of the sixteen
        colours_->addItem(swatch(startColour), QStringLiteral("自定义"), startColour);
        colourRow = colours_->count() - 1;
    }
    colours_->setCurrentIndex(colourRow);
    colours_->setMaxVisibleItems(colours_->count());
    effectsColumn->addWidget(strikeOut_);
    effectsColumn->addWidget(underline_);
    effectsColumn->addWidget(caption(QStringLiteral("颜色(&C):"), colours_));
    effectsColumn->addWidget(colours_);
    effectsColumn->addStretch(1);
    lower->addWidget(effects);

    auto* sampleBox = new QGroupBox(QStringLiteral("示例"), this);
    auto* sampleColumn = new QVBoxLayout(sampleBox);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz 春眠不觉晓"), sampleBox);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(220, 80);
    sample_->setFrameShape(QFrame::StyledPanel);
    sampleColumn->addWidget(sample_);
    lower->addWidget(sampleBox, 1);
    column->addLayout(lower);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    cancel->setAutoDefault(false);
    column->addWidget(buttons);

    // What the user picks shows in the boxes and the sample at once.
    // A pick in a list shows in its box; the list following what is typed leaves the box alone.
    connect(families_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
        if (!followingTyping_) familyBox_->setText(family);
        showSample();
    });
    connect(familyBox_, &QLineEdit::textEdited, this, [this](const QString& text) { familyTyped(text); });
    connect(styles_, &QListWidget::currentTextChanged, styleShown, &QLineEdit::setText);
    connect(styles_, &QListWidget::currentRowChanged, this, [this] { showSample(); });
    connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        if (!followingTyping_ && !size.isEmpty()) sizeBox_->setText(size);
        showSample();
    });
    connect(sizeBox_, &QLineEdit::textEdited, this, [this](const QString& text) { sizeTyped(text); });
    connect(strikeOut_, &QCheckBox::toggled, this, [this] { showSample(); });
    connect(underline_, &QCheckBox::toggled, this, [this] { showSample(); });
    connect(colours_, &QComboBox::currentIndexChanged, this, [this] { showSample(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const QList<QListWidgetItem*> startFamily = families_->findItems(font.family(), Qt::MatchFixedString);
    if (!startFamily.isEmpty()) families_->setCurrentItem(startFamily.first());
    styles_->setCurrentRow((font.bold() ? 2 : 0) + (font.italic() ? 1 : 0));
    sizeBox_->setText(sizeText(pointsOf(font)));
    sizeTyped(sizeBox_->text());
    strikeOut_->setChecked(font.strikeOut());
    underline_->setChecked(font.underline());
    families_->scrollToItem(families_->currentItem(), QAbstractItemView::PositionAtCenter);
    familyBox_->setFocus();
    familyBox_->selectAll();
    showSample();
    adjustSize();
    keepAboveEveryWindow(this);
    placeDialog(this, owner);
}

void FontDialog::familyTyped(const QString& text)
{
    // The list follows what is typed: the first family that begins with it.
    const QList<QListWidgetItem*> found = families_->findItems(text, Qt::MatchStartsWith);
    const QScopedValueRollback following(followingTyping_, true);
    if (!found.isEmpty()) {
        families_->setCurrentItem(found.first());
        families_->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
    }
}

void FontDialog::sizeTyped(const QString& text)
{
    const QList<QListWidgetItem*> found = sizes_->findItems(text.trimmed(), Qt::MatchExactly);
    const QScopedValueRollback following(followingTyping_, true);
    if (!found.isEmpty()) sizes_->setCurrentItem(found.first());
    else sizes_->setCurrentRow(-1);
    showSample();
}

double FontDialog::typedSize() const
{
    bool ok = false;
    const double points = sizeBox_->text().trimmed().toDouble(&ok);
    return ok && points >= 1 && points <= 1638 ? std::round(points * 2) / 2 : 0;
}

FontChoice FontDialog::choice() const
{
    FontChoice c;
    c.font = QFont(families_->currentItem() ? families_->currentItem()->text() : familyBox_->text());
    const int style = std::max(0, styles_->currentRow());
    c.font.setBold(kStyles[style].bold);
    c.font.setItalic(kStyles[style].italic);
    if (typedSize() > 0) c.font.setPointSizeF(typedSize());
    c.font.setStrikeOut(strikeOut_->isChecked());
    c.font.setUnderline(underline_->isChecked());
    c.color = colours_->currentData().value<QColor>();
    return c;
}

void FontDialog::showSample()
{
    const bool usable = families_->currentItem() && typedSize() > 0;
    ok_->setEnabled(usable);
    if (!usable) return;
    const FontChoice c = choice();
    QFont shown = c.font;
    shown.setPointSizeF(std::min(c.font.pointSizeF(), 36.0)); // a large size still fits the sample
    sample_->setFont(shown);
    QPalette p = sample_->palette();
    p.setColor(QPalette::WindowText, c.color);
    sample_->setPalette(p);
}

} // namespace ui
