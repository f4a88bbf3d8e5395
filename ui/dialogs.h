#pragma once
#include "ui/services.h"

#include <QObject>

namespace ui {

// A message dialog configured once in a window's layout (caption, text, icon, buttons),
// shown modally, above the window it belongs to and centred on the screen, its text in
// 12-pixel 宋体, dark blue. Returns the index of the button that closed it.
class MessageDialog : public QObject {
    Q_OBJECT
public:
    MessageDialog(QObject* owner, const QString& name, const QString& text,
                  MessageIcon icon = MessageIcon::Information,
                  const QStringList& buttons = {QStringLiteral("确定"), QStringLiteral("退出")});
    QString caption;
    QString text;
    MessageIcon icon;
    QStringList buttons;
    QFont textFont;
    QColor textColor;
    int showModal() const;
};

// A plain message box with the application title as caption, above the active window and
// centred on it.
int showMessage(const QString& text, MessageIcon icon = MessageIcon::Information,
                const QStringList& buttons = {QStringLiteral("确定")});

// What failed, one line each, captioned with the application title: a warning where nothing
// was lost (what could not be written was kept elsewhere), the error box where something was.
int showFailures(const QStringList& lines, bool lost, const QString& button = QStringLiteral("确定"));

} // namespace ui
