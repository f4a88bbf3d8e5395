#pragma once
#include "ui/richedit.h"
#include "ui/services.h"

#include <QList>
#include <QPoint>

// The formatting and file commands of the drafts' toolbars, on one rich edit at a time.
namespace draftCommands {

enum class Style { Bold, Italic, Underline };

// Turns the style on for the selection (or the text typed next) when it does not have it,
// off when it does; the other styles stay as they are. Returns the new state.
bool toggleStyle(ui::RichEdit& target, Style style);

// The size the editor shows for the selection, plus `delta` points, never below 1.
void stepSize(ui::RichEdit& target, int delta);

void applyFont(ui::RichEdit& target, const ui::FontChoice& choice);

// Writes r1 to r8 to "save\tc1.rtf" to "save\tc8.rtf", each whole or not at all; a draft
// that cannot be written does not stop the others. Returns the messages of the failures.
QStringList saveDrafts(const QList<ui::RichEdit*>& drafts);
QString draftPath(int number); // 1 to 8

// The status-bar text of the pointer over a draft: "(12,40)".
QString pointerText(QPoint p);

} // namespace draftCommands
