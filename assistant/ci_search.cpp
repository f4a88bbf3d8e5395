// Find a ci pattern of 词谱 by one of its names.
#include "assistant/tables/ci_search.h"
#include "assistant/tonwick_form.h"
#include "ui/dialogs.h"

namespace tonwick {

void TForm1::suiButton1Click()
{
    const SearchGroup* group = findCiPattern(Edit3->text());
    if (!group) {
        ui::showMessage(QStringLiteral("您所查找的词谱暂时没有收录，请与作者联系！"));
        return;
    }
    // Loaded before the selection moves, so a failed load leaves both as they were; the
    // selection is set from code and loads nothing a second time.
    pane(Book::Ci)->loadFromFile(patternDocument(Book::Ci, group->position));
    c3->setItemIndex(group->position);
}

} // namespace tonwick
