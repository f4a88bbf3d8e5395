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

    MAKE(Image2, this, ":/images/shell/start_background.jpg");
    Image2->setBounds(0, 0, 625, 385);
    MAKE(Image1, this, ":/images/shell/start_side.jpg");
    Image1->setBounds(6, 57, 144, 136);

    MAKE(Label1, this, QStringLiteral(">> 请选择启动类型"));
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
    MAKE(suiRadioGroup1, this, QString(), sections);
    suiRadioGroup1->setItemIndex(0);
    suiRadioGroup1->setVisible(false);

    MAKE(suiCheckBox1, this, QStringLiteral("启动Velmora时显示此窗口"), true);
    suiCheckBox1->setBounds(408, 312, 200, 20);

    // Ten choices in two rows of five, each an icon with its link below.
    static const int columns[] = {160, 248, 340, 430, 512};
    QFont linkFont(QStringLiteral("宋体"));
    linkFont.setPixelSize(12);
    int place = 0;
    auto choice = [&](ui::Button* icon, const char* picture, ui::LinkLabel* link) {
        const int left = columns[place % 5];
        const int top = place < 5 ? 88 : 192;
        ++place;
        auto* tool = static_cast<QToolButton*>(icon->widget());
        tool->setIcon(QIcon(QStringLiteral(":/images/shell/%1.jpg").arg(QLatin1String(picture))));
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setIconSize(QSize(64, 64));
        tool->setCursor(Qt::PointingHandCursor);
        tool->setFocusPolicy(Qt::TabFocus); // the start page's choices, made by keyboard too
        icon->setBounds(left, top, 73, 73);
        QLabel* text = static_cast<QLabel*>(link->widget());
        text->setFont(linkFont);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setStyleSheet(QStringLiteral("QLabel { color: black; } QLabel:hover { color: blue; }"));
        text->setAttribute(Qt::WA_Hover);
        link->setBounds(left, top + 73, 73, 18);
    };
    const auto flat = ui::ButtonStyle::Flat;
    const auto book = addresses::bookPage;
    MAKE(FlatSpeedButton1, this, QString(), flat);
    MAKE(suiURLLabel1, this, QStringLiteral("诗词原创"), book);
    FlatSpeedButton1->onClick = suiURLLabel1->onClick = [this] { FlatSpeedButton1Click(); };
    choice(FlatSpeedButton1, "icon_compose", suiURLLabel1);
    MAKE(FlatSpeedButton2, this, QString(), flat);
    MAKE(suiURLLabel2, this, QStringLiteral("我的作品"), book);
    FlatSpeedButton2->onClick = suiURLLabel2->onClick = [this] { FlatSpeedButton2Click(); };
    choice(FlatSpeedButton2, "icon_works", suiURLLabel2);
    MAKE(FlatSpeedButton3, this, QString(), flat);
    MAKE(suiURLLabel3, this, QStringLiteral("学术理论"), book);
    FlatSpeedButton3->onClick = suiURLLabel3->onClick = [this] { FlatSpeedButton3Click(); };
    choice(FlatSpeedButton3, "icon_theory", suiURLLabel3);
    MAKE(FlatSpeedButton4, this, QString(), flat);
    MAKE(suiURLLabel4, this, QStringLiteral("诗文鉴赏"), book);
    FlatSpeedButton4->onClick = suiURLLabel4->onClick = [this] { FlatSpeedButton4Click(); };
    choice(FlatSpeedButton4, "icon_appreciation", suiURLLabel4);
    MAKE(FlatSpeedButton11, this, QString(), flat);
    MAKE(suiURLLabel11, this, QStringLiteral("中华文库"), book);
    FlatSpeedButton11->onClick = suiURLLabel11->onClick = [this] { FlatSpeedButton11Click(); };
    choice(FlatSpeedButton11, "icon_library", suiURLLabel11);
    MAKE(FlatSpeedButton16, this, QString(), flat);
    MAKE(suiURLLabel16, this, QStringLiteral("小说时代"), book);
    FlatSpeedButton16->onClick = [this] { FlatSpeedButton16Click(); };
    suiURLLabel16->onClick = [this] { suiURLLabel16Click(); };
    choice(FlatSpeedButton16, "icon_fiction", suiURLLabel16);
    MAKE(FlatSpeedButton13, this, QString(), flat);
    MAKE(suiURLLabel13, this, QStringLiteral("常用典故"), book);
    FlatSpeedButton13->onClick = suiURLLabel13->onClick = [this] { FlatSpeedButton13Click(); };
    choice(FlatSpeedButton13, "icon_allusions", suiURLLabel13);
    MAKE(FlatSpeedButton15, this, QString(), flat);
    MAKE(suiURLLabel15, this, QStringLiteral("名家文集"), book);
    FlatSpeedButton15->onClick = suiURLLabel15->onClick = [this] { FlatSpeedButton15Click(); };
    choice(FlatSpeedButton15, "icon_masters", suiURLLabel15);
    MAKE(FlatSpeedButton14, this, QString(), flat);
    MAKE(suiURLLabel14, this, QStringLiteral("常用信息"), book);
    FlatSpeedButton14->onClick = suiURLLabel14->onClick = [this] { FlatSpeedButton14Click(); };
    choice(FlatSpeedButton14, "icon_reference", suiURLLabel14);
    MAKE(FlatSpeedButton17, this, QString(), flat);
    MAKE(suiURLLabel17, this, QStringLiteral("动态链接"), book);
    FlatSpeedButton17->onClick = [this] { FlatSpeedButton17Click(); };
    suiURLLabel17->onClick = [this] { suiURLLabel17Click(); };
    choice(FlatSpeedButton17, "icon_links", suiURLLabel17);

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
