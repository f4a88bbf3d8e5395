// Wires the composition section's metre handlers and makes its two not-found messages.
#include "shell/form1.h"

// Connects each control's event to its TForm1 handler through a lambda that captures this. Each
// imperial list gets both a click and a double-click: the click loads the entry first, then the
// double-click may bring its source forward.
void TForm1::bindMetreHandlers()
{
    suiComboBox1->onChange = [this] { suiComboBox1Change(); };
    Button7->onClick = [this] { Button7Click(); };
    Button8->onClick = [this] { Button8Click(); };
    h1->onClick = [this] { H1Click(); };
    suiTabControl3->onChange = [this] { suiTabControl3Change(); };
    suiTabControl4->onChange = [this] { suiTabControl4Change(); };
    suiListBox10->onClick = [this] { suiListBox10Click(); };
    suiListBox11->onClick = [this] { suiListBox11Click(); };
    suiListBox12->onClick = [this] { suiListBox12Click(); };
    suiListBox13->onClick = [this] { suiListBox13Click(); };
    suiListBox14->onClick = [this] { suiListBox14Click(); };
    suiListBox15->onClick = [this] { suiListBox15Click(); };
    suiListBox14->onDblClick = [this] { suiListBox14DblClick(); };
    suiListBox15->onDblClick = [this] { suiListBox15DblClick(); };
    suiButton1->onClick = [this] { suiButton1Click(); };
    FlatButton7->onClick = [this] { FlatButton7Click(); };
    FlatButton5->onClick = [this] { FlatButton5Click(); };
    // Edit3 is paired with suiButton1, whose handler searches the common ci tunes.
    Edit3->setSearchButton(suiButton1);
    // Enter searches every volume, as the visible button does.
    Edit7->setSearchButton(FlatButton7);

    // suiButton1Click shows suiMessageDialog4 when findCommonTune returns -1. FlatButton5Click
    // shows suiMessageDialog3 when neither volume range finds the name. Both dialogs exist only
    // after this call.
    suiMessageDialog3 = new ui::MessageDialog(this, QStringLiteral("suiMessageDialog3"),
        QStringLiteral("抱歉，您所输入的词牌名暂时没有在钦定词谱中收藏。"), ui::MessageIcon::Warning);
    suiMessageDialog4 = new ui::MessageDialog(this, QStringLiteral("suiMessageDialog4"),
        QStringLiteral("抱歉，您所输入的词牌名暂时没有在“常用词谱”中收藏！"), ui::MessageIcon::Warning);
    // One chained assignment gives both warnings the same caption.
    suiMessageDialog3->caption = suiMessageDialog4->caption = QStringLiteral("Velmora");
}
