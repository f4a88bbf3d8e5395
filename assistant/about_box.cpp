#include "assistant/about_box.h"

#include "common/paths.h"
#include "ui/screen_place.h"
#include "ui/services.h"

#include <QFileInfo>
#include <QUrl>

#include <QFrame>
#include <QLabel>
#include <QScreen>

#include <algorithm>

// The pictures are compiled into the static library; the linker keeps them only when
// they are named.
static void loadAssistantPictures() { Q_INIT_RESOURCE(assistant); }

namespace tonwick {
namespace {

QFont fontOf(const QString& family, int pixels, bool underline = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setUnderline(underline);
    return f;
}

ui::Label* label(ui::Form* form, const QString& name, const QString& text, const QFont& font, const QString& style,
                 int left, int top)
{
    auto* l = new ui::Label(form, name, text);
    l->widget()->setFont(font);
    l->widget()->setStyleSheet(style);
    l->widget()->adjustSize();
    l->setBounds(left, top, l->widget()->width(), l->widget()->height());
    return l;
}

} // namespace

// The home page is the description shipped in the working folder, so the link works without
// a network and names no address that would not answer.
QString TForm12::webAddress()
{
    return QUrl::fromLocalFile(QFileInfo(paths::resolve(QStringLiteral("data\\网页\\news.htm"))).absoluteFilePath())
        .toString();
}

// There is no mailbox to write to yet: the mail line says so and opens nothing.
QString TForm12::mailAddress() { return {}; }

TForm12::TForm12(QWidget* owner) : ui::Form(QStringLiteral("Form12"), owner)
{
    // The caption is not drawn (no title bar), but the window system shows it. A dialog of
    // the window that opened it: it has no task-bar entry of its own.
    setCaption(QStringLiteral("Tonwick"));
    widget()->setWindowFlags((widget()->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setBorderless(true);
    widget()->setFixedSize(290, 298);
    widget()->setObjectName(QStringLiteral("Form12"));
    widget()->setStyleSheet(QStringLiteral("QWidget#Form12 { background: black; }"));

    MAKE(Shape1, this, new QFrame);
    Shape1->widget()->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; border: 1px solid black; }"));
    Shape1->setBounds(0, 0, 290, 298);
    MAKE(Shape2, this, new QFrame);
    Shape2->widget()->setStyleSheet(QStringLiteral("QFrame#Shape2 { background: silver; border: none; }"));
    Shape2->setBounds(2, 2, 7, 207);

    loadAssistantPictures();
    MAKE(Image1, this, QStringLiteral(":/assistant/about.jpg"));
    Image1->setBounds(18, 66, 56, 56);

    const QString plain = QStringLiteral("background: transparent; color: black;");
    MAKE_BY(Label1, label, this, QStringLiteral("Ton"), fontOf(QStringLiteral("黑体"), 24), plain, 80, 71);
    // The two halves of the name read as one word, the version label right after it.
    MAKE_BY(Label2, label, this, QStringLiteral("wick"), fontOf(QStringLiteral("黑体"), 24),
            QStringLiteral("background: transparent; color: blue;"), 80 + Label1->widget()->width(), 71);
    MAKE_BY(Label3, label, this, QStringLiteral(" Ver.2.1 "), fontOf(QStringLiteral("Arial"), 12),
            QStringLiteral("background: grey; color: white;"),
            Label2->widget()->x() + Label2->widget()->width() + 6, 80);

    MAKE_BY(Label4, label, this, QStringLiteral("诗词格律，随手可查。"),
            fontOf(QStringLiteral("宋体"), 12), plain, 81, 105);
    const QString link = QStringLiteral("background: transparent; color: blue;");
    const QFont linkFont = fontOf(QStringLiteral("宋体"), 14, true);
    MAKE(suiURLLabel1, this, QStringLiteral("主页：随程序附带，不需联网"),
         webAddress());
    suiURLLabel1->widget()->setFont(linkFont);
    suiURLLabel1->widget()->setStyleSheet(link);
    suiURLLabel1->widget()->adjustSize();
    suiURLLabel1->setBounds(84, 124, suiURLLabel1->widget()->width(), suiURLLabel1->widget()->height());
    // Lines with no address behind them are plain text, not links.
    MAKE_BY(Label5, label, this, QStringLiteral("留言：暂未开设"), linkFont, plain, 84, 146);
    MAKE_BY(Label6, label, this, QStringLiteral("即时通讯：暂未开设"), linkFont, plain, 84, 168);
    MAKE_BY(Label14, label, this, QStringLiteral("邮件：暂未开设"), linkFont,
            mailAddress().isEmpty() ? plain : link, 84, 190);
    if (!mailAddress().isEmpty()) Label14->widget()->setCursor(Qt::PointingHandCursor);
    Label14->onClick = [this] { Label6Click(); };

    MAKE(suiButton1, this, QStringLiteral("确定"));
    suiButton1->setBounds(176, 240, 80, 27);
    suiButton1->onClick = [this] { suiButton3Click(); };

    // Enter and Esc close the box, as its one button "确定" does.
    setDefaultButton(suiButton1);
    setCancelButton(suiButton1);

    // Over a window that stays on top, the box must stay on top too, or it would open
    // underneath the window it belongs to.
    if (owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint)) setStayOnTop(true);
    centreOn(owner);
    create();
}

void TForm12::centreOn(const QWidget* owner)
{
    if (!owner) {
        centreOnScreen();
        return;
    }
    // Over the window that opened it, and whole on that window's screen.
    QPoint at = owner->frameGeometry().center() - widget()->rect().center();
    if (const QScreen* screen = owner->screen()) {
        at = ui::placeInto(at.x(), at.y(), widget()->size(), screen->availableGeometry());
    }
    widget()->move(at);
}

void TForm12::Label6Click()
{
    if (!mailAddress().isEmpty()) ui::services().shell().open(QStringLiteral("mailto:") + mailAddress());
}

void TForm12::suiButton3Click() { close(); }

} // namespace tonwick
