// The plugins beside the program are loaded only when they were built with it: a plugin of
// another interface version, a library that is no plugin of ours or no file at all is
// refused with a message that names the plugin and says why, and nothing of it runs.
#include "tests/harness/fakes.h"
#include "ui/plugin_loader.h"
#include "ui/print/print_plugin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RefusedCase {
    const char* name;
    QString folder;
    QStringList says; // pieces of the message
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class PluginLoader : public testing::TestWithParam<RefusedCase> {};

TEST_P(PluginLoader, RefusesAPluginNotBuiltWithTheProgram)
{
    QString whyNot;
    EXPECT_EQ(ui::loadPlugin<ui::PrinterPlugin>(GetParam().folder, QLatin1String(ui::printPluginName),
                                                QStringLiteral("打印组件"), &whyNot),
              nullptr);
    EXPECT_TRUE(whyNot.startsWith(QStringLiteral("打印组件无法载入："))) << whyNot.toStdString();
    for (const QString& piece : GetParam().says) EXPECT_TRUE(whyNot.contains(piece)) << whyNot.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Plugins, PluginLoader,
    testing::Values(
        RefusedCase{"of_an_older_interface_version", QStringLiteral(VELMORA_STALE_PLUGINS),
                    {QStringLiteral("不是一同构建的"), QStringLiteral("org.velmora.PrinterPlugin/1"),
                     QStringLiteral(VelmoraPrinterPlugin_iid), QStringLiteral("重新安装")}},
        RefusedCase{"that_is_no_plugin_of_ours", QStringLiteral(VELMORA_FOREIGN_PLUGINS),
                    {QStringLiteral("不是本程序的组件")}},
        RefusedCase{"that_is_not_there", QStringLiteral("/nonexistent"), {QStringLiteral("找不到")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PluginLoaderReal, LoadsThePrintPluginBuiltWithTheProgram)
{
    QString whyNot;
    EXPECT_NE(ui::loadPlugin<ui::PrinterPlugin>(QStringLiteral(VELMORA_DIST), QLatin1String(ui::printPluginName),
                                                QStringLiteral("打印组件"), &whyNot),
              nullptr)
        << whyNot.toStdString();
}

} // namespace
