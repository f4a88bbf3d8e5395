#include "shell/startpage.h"

#include "common/inifile.h"
#include "common/paths.h"
#include "shell/addresses.h"
#include "shell/guide_keys.h"
#include "shell/pictures.h"
#include "ui/stdctrls.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int sectionCount = 12;

QString logoHtml(int pixelSize)
{
    return QStringLiteral("<span style=\"font-family:'黑体'; font-size:%1px; font-weight:bold;\">"
                          "<span style=\"color:black;\">Vel</span><span style=\"color:#1a48a8;\">mora</span></span>")
        .arg(pixelSize);
}

} // namespace

TForm8::TForm8(ShowSection showSection, const QString& settingsPath)
    : ui::Form("Form8"), showSection_(std::move(showSection)), settingsPath_(settingsPath)
{
    shellPictures::load();
    setBorderless(true);
    setCaption(QStringLiteral("Velmora"));
    setClientSize(621, 383);
    centreOnScreen();
    widget()->setAttribute(Qt::WA_QuitOnClose, false);
    widget()->setStyleSheet(QStringLiteral("QWidget#Form8 { background: white; }"));
    widget()->setObjectName(QStringLiteral("Form8"));

    Image2 = new ui::Image(this, "Image2", ":/images/shell/start_background.jpg");
    Image2->setBounds(0, 0, 625, 385);
    Image1 = new ui::Image(this, "Image1", ":/images/shell/start_side.jpg");
    Image1->setBounds(6, 57, 144, 136);

    Label1 = new ui::Label(this, "Label1", QStringLiteral(">> 请选择启动类型"));
    Label1->label()->setStyleSheet(QStringLiteral("color: navy;"));
    Label1->label()->adjustSize();
    Label1->setBounds(152, 46, Label1->label()->width(), Label1->label()->height());

    auto* frame = new QFrame(widget());
    frame->setGeometry(152, 64, 449, 241);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid silver; background: transparent; }"));

    auto* logo = new ui::Label(this, "Label2", logoHtml(24));
    logo->label()->setTextFormat(Qt::RichText);
    logo->label()->adjustSize();
    logo->setBounds(24, 318, logo->label()->width(), logo->label()->height());

    // The hidden carrier of the chosen section; design value 0.
    QStringList sections;
    for (int i = 0; i < sectionCount; ++i) sections << QString::number(i);
    suiRadioGroup1 = new ui::RadioGroup(this, "suiRadioGroup1", QString(), sections);
    suiRadioGroup1->setItemIndex(0);
    suiRadioGroup1->setVisible(false);

    suiCheckBox1 = new ui::CheckBox(this, "suiCheckBox1", QStringLiteral("启动Velmora时显示此窗口"), true);
    suiCheckBox1->setBounds(408, 312, 200, 20);

    struct Choice {
        const char* icon;
        const char* link;
        const char* text;
        const char* picture;
        ui::Button* TForm8::*button;
        ui::LinkLabel* TForm8::*label;
        void (TForm8::*iconClick)();
        void (TForm8::*linkClick)();
    };
    static const Choice choices[] = {
        {"FlatSpeedButton1", "suiURLLabel1", "诗词原创", "icon_compose", &TForm8::FlatSpeedButton1, &TForm8::suiURLLabel1,
         &TForm8::FlatSpeedButton1Click, &TForm8::FlatSpeedButton1Click},
        {"FlatSpeedButton2", "suiURLLabel2", "我的作品", "icon_works", &TForm8::FlatSpeedButton2, &TForm8::suiURLLabel2,
         &TForm8::FlatSpeedButton2Click, &TForm8::FlatSpeedButton2Click},
        {"FlatSpeedButton3", "suiURLLabel3", "学术理论", "icon_theory", &TForm8::FlatSpeedButton3, &TForm8::suiURLLabel3,
         &TForm8::FlatSpeedButton3Click, &TForm8::FlatSpeedButton3Click},
        {"FlatSpeedButton4", "suiURLLabel4", "诗文鉴赏", "icon_appreciation", &TForm8::FlatSpeedButton4,
         &TForm8::suiURLLabel4, &TForm8::FlatSpeedButton4Click, &TForm8::FlatSpeedButton4Click},
        {"FlatSpeedButton11", "suiURLLabel11", "中华文库", "icon_library", &TForm8::FlatSpeedButton11,
         &TForm8::suiURLLabel11, &TForm8::FlatSpeedButton11Click, &TForm8::FlatSpeedButton11Click},
        {"FlatSpeedButton16", "suiURLLabel16", "小说时代", "icon_fiction", &TForm8::FlatSpeedButton16,
         &TForm8::suiURLLabel16, &TForm8::FlatSpeedButton16Click, &TForm8::suiURLLabel16Click},
        {"FlatSpeedButton13", "suiURLLabel13", "常用典故", "icon_allusions", &TForm8::FlatSpeedButton13,
         &TForm8::suiURLLabel13, &TForm8::FlatSpeedButton13Click, &TForm8::FlatSpeedButton13Click},
        {"FlatSpeedButton15", "suiURLLabel15", "名家文集", "icon_masters", &TForm8::FlatSpeedButton15,
         &TForm8::suiURLLabel15, &TForm8::FlatSpeedButton15Click, &TForm8::FlatSpeedButton15Click},
        {"FlatSpeedButton14", "suiURLLabel14", "常用信息", "icon_reference", &TForm8::FlatSpeedButton14,
         &TForm8::suiURLLabel14, &TForm8::FlatSpeedButton14Click, &TForm8::FlatSpeedButton14Click},
        {"FlatSpeedButton17", "suiURLLabel17", "动态链接", "icon_links", &TForm8::FlatSpeedButton17,
         &TForm8::suiURLLabel17, &TForm8::FlatSpeedButton17Click, &TForm8::suiURLLabel17Click},
    };
    static const int columns[] = {160, 248, 340, 430, 512};
    QFont linkFont(QStringLiteral("宋体"));
    linkFont.setPixelSize(12);
    for (int i = 0; i < 10; ++i) {
        const Choice& c = choices[i];
        const int left = columns[i % 5];
        const int top = i < 5 ? 88 : 192;

        auto* icon = new ui::Button(this, c.icon, QString(), ui::ButtonStyle::Flat);
        auto* tool = static_cast<QToolButton*>(icon->widget());
        tool->setIcon(QIcon(QStringLiteral(":/images/shell/%1.jpg").arg(QLatin1String(c.picture))));
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setIconSize(QSize(64, 64));
        tool->setCursor(Qt::PointingHandCursor);
        tool->setFocusPolicy(Qt::TabFocus); // the start page's choices, made by keyboard too
        icon->setBounds(left, top, 73, 73);
        icon->onClick = [this, f = c.iconClick] { (this->*f)(); };
        this->*c.button = icon;

        auto* link = new ui::LinkLabel(this, c.link, QString::fromUtf8(c.text), addresses::bookPage);
        QLabel* text = static_cast<QLabel*>(link->widget());
        text->setFont(linkFont);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setStyleSheet(QStringLiteral("QLabel { color: black; } QLabel:hover { color: blue; }"));
        text->setAttribute(Qt::WA_Hover);
        link->setBounds(left, top + 73, 73, 18);
        link->onClick = [this, f = c.linkClick] { (this->*f)(); };
        this->*c.label = link;
    }

    closesOnEscape = true; // as a close without a choice
    onCreate = [this] { FormCreate(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    create();
}

TForm8::~TForm8() = default;

void TForm8::FormCreate()
{
    settings_ = std::make_unique<IniFile>(settingsPath_.isEmpty() ? paths::programFile("Tcini.ini") : settingsPath_);
    const IniStep reading(*settings_);
    suiCheckBox1->setChecked(settings_->read(guide::kShowStartPage));
    const int item = settings_->read(guide::kStartSection);
    if (item >= -1 && item < sectionCount) suiRadioGroup1->setItemIndex(item);
}

void TForm8::FormClose(ui::CloseAction&)
{
    const int section = suiRadioGroup1->itemIndex();
    if (section >= 0 && showSection_) showSection_(section);
    if (!settings_) return; // the settings file was never opened
    // The page has no other way out than its close: a settings file that cannot be written
    // is reported, and the page closes all the same.
    ui::dispatch([&] {
        IniStep edit = settings_->edit();
        edit.write(guide::kShowStartPage, suiCheckBox1->checked());
        edit.write(guide::kStartSection, section);
        edit.commit();
    });
}

void TForm8::choose(int section)
{
    suiRadioGroup1->setItemIndex(section);
    close();
}

void TForm8::FlatSpeedButton1Click() { choose(0); }
void TForm8::FlatSpeedButton2Click() { choose(1); }
void TForm8::FlatSpeedButton3Click() { choose(2); }
void TForm8::FlatSpeedButton4Click() { choose(3); }
void TForm8::FlatSpeedButton11Click() { choose(5); }
void TForm8::FlatSpeedButton16Click() { choose(7); }
void TForm8::suiURLLabel16Click() { choose(7); }
void TForm8::FlatSpeedButton13Click() { choose(8); }
void TForm8::FlatSpeedButton15Click() { choose(9); }
void TForm8::FlatSpeedButton14Click() { choose(10); }
void TForm8::FlatSpeedButton17Click() { choose(11); }
void TForm8::suiURLLabel17Click() { choose(11); }
