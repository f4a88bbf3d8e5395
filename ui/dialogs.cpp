/*
 * Each function fills in a MessageRequest and hands it to the message service, returning whatever
 * the service's show gives back. MessageDialog keeps its caption, text, icon, buttons, font and
 * colour as fields that can be changed between construction and showModal, which reads them only
 * then.
 */
#include "ui/dialogs.h"

#include "ui/control.h"
#include "ui/forms.h"

namespace ui {

MessageDialog::MessageDialog(QObject* owner, const QString& name, const QString& text_, MessageIcon icon_,
                             const QStringList& buttons_)
    : QObject(owner), caption(applicationTitle()), text(text_), icon(icon_), buttons(buttons_)
{
    setObjectName(name);
    textFont = QFont(QStringLiteral("宋体"));
    textFont.setPixelSize(12);
    textColor = QColor(0, 64, 128);
}

int MessageDialog::showModal() const
{
    MessageRequest r;
    r.caption = caption;
    r.text = text;
    r.icon = icon;
    r.buttons = buttons;
    r.textFont = textFont;
    r.textColor = textColor;
    r.centreOnScreen = true;
    // Climbs the QObject parents and stops at the first Form, whose widget becomes the box's
    // owner.
    for (QObject* o = parent(); o && !r.owner; o = o->parent())
        if (auto* form = qobject_cast<Form*>(o)) r.owner = form->widget();
    return services().messages().show(r);
}

int showMessage(const QString& text, MessageIcon icon, const QStringList& buttons)
{
    MessageRequest r;
    r.caption = applicationTitle();
    r.text = text;
    r.icon = icon;
    r.buttons = buttons;
    return services().messages().show(r);
}

int showFailures(const QStringList& lines, bool lost, const QString& button)
{
    MessageRequest r;
    r.caption = applicationTitle();
    r.text = lines.join('\n');
    // A failure that lost something is shown as an error and flagged as an exception; otherwise it
    // is a warning.
    r.icon = lost ? MessageIcon::Error : MessageIcon::Warning;
    r.buttons = {button};
    r.isException = lost;
    return services().messages().show(r);
}

} // namespace ui
