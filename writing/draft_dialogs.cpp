#include "writing/draft_dialogs.h"

#include "common/codec.h"

#include "ui/dialogs.h"
#include "writing/dialog_kit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>

using dialogkit::songti;

// ----- 修改创作区分类 ----------------------------------------------------------------------

TForm15::TForm15(ui::TabControl& draftTabs) : ui::Form(QStringLiteral("Form15")), tabs_(draftTabs)
{
    setCaption(QStringLiteral("修改创作区分类"));
    MAKE(Label1, this, QStringLiteral("注意：总共8行，请勿添加或删除行"));
    Label1->setBounds(16, 10, 268, 20);
    // The pane shows all eight names at once, without scrolling.
    MAKE(flatmemo1, this);
    flatmemo1->setFontName(QStringLiteral("宋体"));
    flatmemo1->setFontSize(9); // 12 pixels
    flatmemo1->setLineSpacing(ui::LineSpacing::Double);
    flatmemo1->setWaterLines(true);
    flatmemo1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flatmemo1->editor()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flatmemo1->setVisibleLines(draftCount);
    const int paneHeight = flatmemo1->heightForLines(draftCount);
    flatmemo1->setBounds(16, 34, 268, paneHeight);
    const int buttonsTop = 34 + paneHeight + 14;
    MAKE(suiButton1, this, QStringLiteral("确定"));
    suiButton1->setBounds(120, buttonsTop, 75, 25);
    suiButton1->onClick = [this] { suiButton1Click(); };
    MAKE(suiButton2, this, QStringLiteral("退出"));
    suiButton2->setBounds(209, buttonsTop, 75, 25);
    widget()->setFixedSize(300, buttonsTop + 25 + 13); // fixed: no resize strip along the bottom
    suiButton2->onClick = [this] { suiButton2Click(); };
    setDefaultButton(suiButton1);
    setCancelButton(suiButton2);
    onCreate = [this] { FormCreate(); };
    centreOnScreen();
    create();
}

void TForm15::FormCreate() { flatmemo1->setText(tabs_.tabs().join(QStringLiteral("\r\n"))); }

QStringList TForm15::namesOf(const QString& paneText)
{
    QStringList names = paneText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    return names;
}

// A tab list of another length would leave a draft without a tab, or a tab without a
// draft: only eight names are taken.
void TForm15::suiButton1Click()
{
    const QStringList names = namesOf(flatmemo1->text());
    if (names.size() != draftCount) {
        ui::showMessage(QStringLiteral("请保持8行，每行一个分类名称（现在是%1行）。").arg(names.size()),
                        ui::MessageIcon::Warning);
        return;
    }
    tabs_.setTabs(names);
    close();
}

void TForm15::suiButton2Click() { close(); }

// ----- 字数统计 ----------------------------------------------------------------------------

TForm16::TForm16(const QStringList& tabNames, int shownTab, QList<ui::RichEdit*> drafts)
    : ui::Form(QStringLiteral("Form16")), tabNames_(tabNames), shownTab_(shownTab), drafts_(std::move(drafts))
{
    setCaption(QStringLiteral("字数统计"));
    // Laid out tight, as much margin below the buttons as above the box; of a fixed size, so
    // the window manager adds no resize strip along the bottom.
    widget()->setFixedSize(320, 165);
    MAKE(suiComboBox1, this);
    suiComboBox1->setBounds(24, 16, 272, 24);
    MAKE(Label1, this, chineseLine(-1));
    Label1->setBounds(24, 56, 272, 22);
    Label1->label()->setFont(songti(14));
    MAKE(Label2, this);
    Label2->setBounds(24, 84, 272, 20);
    Label2->label()->setFont(songti(12));
    Label2->label()->setStyleSheet(QStringLiteral("color: blue"));
    MAKE(Button1, this, QStringLiteral("统计"));
    Button1->setBounds(136, 124, 75, 25);
    Button1->onClick = [this] { Button1Click(); };
    MAKE(suiButton1, this, QStringLiteral("关闭"));
    suiButton1->setBounds(221, 124, 75, 25);
    suiButton1->onClick = [this] { suiButton1Click(); };
    setCancelButton(suiButton1);
    onCreate = [this] { FormCreate(); };
    onShow = [this] { FormActivate(); };
    centreOnScreen();
    create();
}

void TForm16::FormCreate() { suiComboBox1->setItems(tabNames_); }

void TForm16::FormActivate()
{
    suiComboBox1->setItemIndex(shownTab_ >= 0 && shownTab_ < suiComboBox1->count() ? shownTab_ : -1);
}

TForm16::Count TForm16::countOf(const QString& text)
{
    Count c;
    const auto countByte = [&c](unsigned char b) {
        if (b >= 0x21 && b <= 0x7E) ++c.latin;
        else if (b >= 0x7F) ++c.highBytes;
    };
    for (const char32_t u : text.toUcs4()) {
        if (u == 0x20AC) countByte(0x80); // the euro sign is one byte in this code page
        else if (!cp936::isGbk(u)) countByte('?');
        else
            for (const char b : cp936::encode(QString::fromUcs4(&u, 1))) countByte(static_cast<unsigned char>(b));
    }
    return c;
}

QString TForm16::chineseLine(int n)
{
    return n < 0 ? QStringLiteral("您的诗词字数为：") : QStringLiteral("您的诗词字数为：%1").arg(n);
}

QString TForm16::latinLine(int n) { return QStringLiteral("输入了 %1 个英文字符").arg(n); }

// A line changes only where the draft holds a byte of its kind; otherwise it keeps what it
// showed, the design text or the figure of the draft counted before.
void TForm16::Button1Click()
{
    const int i = suiComboBox1->itemIndex();
    if (i < 0 || i >= drafts_.size()) return;
    const Count c = countOf(drafts_[i]->plainText());
    if (c.highBytes > 0) Label1->setCaption(chineseLine(c.chinese()));
    if (c.latin > 0) Label2->setCaption(latinLine(c.latin));
}

void TForm16::suiButton1Click() { close(); }
