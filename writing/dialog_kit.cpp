#include "writing/dialog_kit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace dialogkit {
namespace {

class DialogKeys : public QObject {
public:
    DialogKeys(ui::Form* form, ui::Button* enter, ui::Button* escape) : QObject(form), enter_(enter), escape_(escape) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape && escape_) {
            escape_->click();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && enter_ && enter_->visible()) {
            QWidget* focus = QApplication::focusWidget();
            const bool multiLine = focus && (qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
                                             qobject_cast<QTextEdit*>(focus->parentWidget()) ||
                                             qobject_cast<QPlainTextEdit*>(focus->parentWidget()));
            if (multiLine || qobject_cast<QPushButton*>(focus)) return false;
            enter_->click();
            return true;
        }
        return false;
    }

private:
    ui::Button* enter_;
    ui::Button* escape_;
};

} // namespace

ui::Button* button(ui::Form* form, const QString& name, const QString& caption)
{
    auto* b = new ui::Button(form, name, caption);
    b->widget()->setFixedSize(80, 27);
    return b;
}

QHBoxLayout* buttonRow(QBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    into->addLayout(row);
    return row;
}

void bindKeys(ui::Form* form, ui::Button* enter, ui::Button* escape)
{
    form->widget()->installEventFilter(new DialogKeys(form, enter, escape));
}

ui::Label* caption(ui::Form* form, const QString& name, const QString& text)
{
    return new ui::Label(form, name, text);
}

} // namespace dialogkit
