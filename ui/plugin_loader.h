#pragma once
// The programs' plugins (the web engine, the printer) are Qt plugins beside the program. Each
// declares the interface it implements, with the interface's version in its id
// (Q_DECLARE_INTERFACE); the loader reads that id from the plugin file before any of the
// plugin's code runs and refuses a plugin built for another version, with a message that says
// so. Qt's own loader refuses a plugin built against an incompatible Qt.
#include <QObject>
#include <QString>

namespace ui {

// The instance of the plugin `name` (its file name without the suffix) in `folder`, when its
// interface id is `iid`; null otherwise, with the reason in `whyNot`, a sentence beginning
// with `what` (the plugin as the user knows it, "网页组件").
QObject* loadPluginInstance(const QString& folder, const QString& name, const char* iid, const QString& what,
                            QString* whyNot);

template <class Interface>
Interface* loadPlugin(const QString& folder, const QString& name, const QString& what, QString* whyNot)
{
    return qobject_cast<Interface*>(loadPluginInstance(folder, name, qobject_interface_iid<Interface*>(), what, whyNot));
}

} // namespace ui
