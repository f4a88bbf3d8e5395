#include "ui/plugin_loader.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace ui {

QObject* loadPluginInstance(const QString& folder, const QString& name, const char* iid, const QString& what,
                            QString* whyNot)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".so");
    const auto refuse = [&](const QString& reason) -> QObject* {
        if (whyNot) *whyNot = reason;
        return nullptr;
    };
    if (!QFileInfo(path).isFile()) return refuse(QStringLiteral("%1无法载入：找不到 %2。").arg(what, path));
    QPluginLoader loader(path);
    // The id is read from the file; nothing of the plugin runs before it matches.
    const QString found = loader.metaData().value(QLatin1String("IID")).toString();
    if (found.isEmpty())
        return refuse(QStringLiteral("%1无法载入：%2 不是本程序的组件。").arg(what, path));
    if (found != QLatin1String(iid))
        return refuse(QStringLiteral("%1无法载入：%2 与本程序不是一同构建的（组件的接口是 %3，本程序要的是 %4）。"
                                     "请把本程序和它的组件一起重新安装。")
                          .arg(what, path, found, QLatin1String(iid)));
    QObject* instance = loader.instance(); // the library stays loaded for the run
    if (!instance) return refuse(QStringLiteral("%1无法载入：%2").arg(what, loader.errorString()));
    return instance;
}

} // namespace ui
