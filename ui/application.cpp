#include "ui/application.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QStringList>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <iostream>
#include <unistd.h>

namespace ui {
namespace {

// The face families the programs draw the names of the files in.
enum class Face { Song, Kai, Hei };

struct MappedFont {
    const char* name;
    Face face;
    // Whether the font dialog offers the name: only where an installed face is of the name's
    // own style. 仿宋 and 隶书 have none (no Debian face of either style covers GB2312); a
    // document that names them still draws, in the Song face.
    bool offered = true;
};
constexpr MappedFont kMappedFonts[] = {
    {"宋体", Face::Song},         {"新宋体", Face::Song},        {"SimSun", Face::Song},
    {"NSimSun", Face::Song},      {"仿宋", Face::Song, false},   {"仿宋_GB2312", Face::Song, false},
    {"楷体", Face::Kai},          {"楷体_GB2312", Face::Kai},    {"隶书", Face::Song, false},
    {"黑体", Face::Hei},          {"SimHei", Face::Hei},         {"微软雅黑", Face::Hei},
    {"Microsoft YaHei", Face::Hei}, {"MS Sans Serif", Face::Hei}, {"Tahoma", Face::Hei},
    {"Arial", Face::Hei},
};

// The faces a name draws in, the first that has a character first. BabelStone Han and
// HanaMin B draw the rare characters of the shipped texts (CJK Extension B and later) that
// the other faces lack.
QStringList facesOf(Face face)
{
    const QStringList rare{QStringLiteral("BabelStone Han"), QStringLiteral("HanaMinB")};
    switch (face) {
    case Face::Song:
        return QStringList{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")} + rare;
    case Face::Kai:
        return QStringList{QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"),
                           QStringLiteral("Noto Sans CJK SC")} + rare;
    case Face::Hei:
        break;
    }
    return QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")} + rare;
}

} // namespace

QStringList mappedFontNames()
{
    QStringList names;
    for (const MappedFont& m : kMappedFonts)
        if (m.offered) names << QString::fromUtf8(m.name);
    return names;
}

void useProgramFontConfiguration(const QString& file)
{
    if (!qgetenv("FONTCONFIG_FILE").isEmpty()) return; // the user's own choice holds
    const QString conf = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/') + file;
    if (QFileInfo::exists(conf)) qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
}

FontConfigurationReading::FontConfigurationReading()
{
    // The display connection (Qt's, and a desktop theme's) takes the desktop's start-up token
    // out of the environment as the application object starts. The font library reads the
    // environment as it reads its configuration, and a variable taken out meanwhile could hide
    // another from it: with a token, the configuration is read as before, at the first text.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID") || qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) return;
    // The locale the application object sets as it starts, set first: both threads see one.
    std::setlocale(LC_ALL, "");
    thread_ = std::thread([] { FcInit(); });
}

FontConfigurationReading::~FontConfigurationReading() { wait(); }

void FontConfigurationReading::wait()
{
    if (thread_.joinable()) thread_.join();
}

void setupLook(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(programPalette());

    for (const MappedFont& m : kMappedFonts) QFont::insertSubstitutions(QString::fromUtf8(m.name), facesOf(m.face));
    QFont base(QStringLiteral("Noto Sans CJK SC"));
    base.setPixelSize(13);
    app.setFont(base);
}

QPalette programPalette()
{
    QPalette p;
    // Active and inactive windows look alike; disabled controls keep their own, greyed
    // colours (one colour for every group would draw a disabled box like an enabled one).
    const auto both = [&p](QPalette::ColorRole role, const QColor& c) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
    };
    const QColor window(0xF4, 0xF1, 0xEA);
    const QColor button(0xEE, 0xEA, 0xE0);
    const QColor greyText(0x9A, 0x96, 0x8E);
    both(QPalette::Window, window);
    both(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    both(QPalette::Base, Qt::white);
    both(QPalette::AlternateBase, QColor(0xF8, 0xF6, 0xF0));
    both(QPalette::Text, Qt::black);
    both(QPalette::Button, button);
    both(QPalette::ButtonText, QColor(0x20, 0x20, 0x20));
    both(QPalette::Highlight, QColor(0x8B, 0x3A, 0x2E));
    both(QPalette::HighlightedText, Qt::white);
    both(QPalette::PlaceholderText, greyText);
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Button, button);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::AlternateBase, window);
    p.setColor(QPalette::Disabled, QPalette::WindowText, greyText);
    p.setColor(QPalette::Disabled, QPalette::Text, greyText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, greyText);
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, greyText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xC8, 0xC2, 0xB6));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFB, 0xE6));
    p.setColor(QPalette::ToolTipText, Qt::black);
    return p;
}

QTranslator* loadQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        std::fprintf(stderr, "Qt's Chinese translations (qtbase_zh_CN.qm) are not installed.\n");
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

bool windowsMayBeLeft()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return !clipboard->ownsClipboard() && !clipboard->ownsSelection();
}

void hideEveryWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->isHidden()) w->hide();
}

void endProcess(int code)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::_exit(code);
}

} // namespace ui
