/*
 * Implements the drafts' toolbar commands on one rich edit through its selection setters: style
 * toggles, steps in size and applying a chosen font. Saving takes the drafts in order through
 * draftPath and collects the FileError messages instead of stopping at the first one.
 */
#include "writing/draft_commands.h"

#include "common/fileerror.h"
#include "shell/tables/working_folder.h"

#include <algorithm>
#include <cmath>

namespace draftCommands {

bool toggleStyle(ui::RichEdit& target, Style style)
{
    switch (style) {
    // Each case flips the current state and then reads it back, so the return value is what the
    // editor reports afterwards.
    case Style::Bold: target.setSelBold(!target.selBold()); return target.selBold();
    case Style::Italic: target.setSelItalic(!target.selItalic()); return target.selItalic();
    case Style::Underline: target.setSelUnderline(!target.selUnderline()); return target.selUnderline();
    }
    return false;
}

void stepSize(ui::RichEdit& target, int delta) { target.setSelSize(std::max(1, target.selSize() + delta)); }

void applyFont(ui::RichEdit& target, const ui::FontChoice& choice)
{
    const QFont& f = choice.font;
    target.setSelFontName(f.family());
    target.setSelBold(f.bold());
    target.setSelItalic(f.italic());
    target.setSelUnderline(f.underline());
    target.setSelStrikeOut(f.strikeOut());
    // Point size wins; a font given only in pixels is converted at 0.75 points a pixel, e.g. 14
    // pixels gives lround(10.5) = 11 points, and never less than 1.
    if (f.pointSize() > 0) target.setSelSize(f.pointSize());
    else if (f.pixelSize() > 0) target.setSelSize(std::max(1, int(std::lround(f.pixelSize() * 0.75))));
    // An invalid colour leaves the selection's colour as it was.
    if (choice.color.isValid()) target.setSelColor(choice.color);
}

QString draftPath(int number) { return workfolder::draftPath(number); }

QStringList saveDrafts(const QList<ui::RichEdit*>& drafts)
{
    QStringList failures;
    for (int i = 0; i < drafts.size(); ++i) {
        try {
            // Draft i is saved as number i + 1, so r1 is draft 1.
            drafts[i]->saveToFile(draftPath(i + 1));
        } catch (const FileError& e) {
            failures << e.message();
        }
    }
    return failures;
}

QString pointerText(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

} // namespace draftCommands
