// The rhyme books of the composition section: book tabs, rhyme groups and text sizes.
#include "shell/form1.h"

#include <QTextEdit>

void TForm1::bindRhymeHandlers()
{
    suiTabControl1->onChange = [this] { suiTabControl1Change(); };
    s1->onChange = [this] { s1Change(); };
    s2->onChange = [this] { s2Change(); };
    s3->onChange = [this] { s3Change(); };
    s4->onChange = [this] { s4Change(); };
    suiRadioButton4->onClick = [this] { suiRadioButton4Click(); };
    suiRadioButton5->onClick = [this] { suiRadioButton5Click(); };
    suiRadioButton6->onClick = [this] { suiRadioButton6Click(); };
    suiRadioButton7->onClick = [this] { suiRadioButton7Click(); };
    suiRadioButton8->onClick = [this] { suiRadioButton8Click(); };
    suiRadioButton9->onClick = [this] { suiRadioButton9Click(); };
    for (ui::RadioButton* r : {suiRadioButton4, suiRadioButton5, suiRadioButton6, suiRadioButton7, suiRadioButton8,
                               suiRadioButton9})
        r->clickWhenChecked = true;
}

void TForm1::suiTabControl1Change()
{
    const int tab = suiTabControl1->tabIndex();
    if (tab < 0 || tab > 3) return;
    ui::ComboBox* combos[4] = {s1, s2, s3, s4};
    for (int i = 0; i < 4; ++i) combos[i]->setVisible(i == tab);
    yun3->setVisible(tab == 0);
    yun1->setVisible(tab != 0);
    yun2->setVisible(tab != 0);
}

namespace {

QString groupFile(const char* book, int position, bool oblique)
{
    return QStringLiteral("data\\%1\\%2%3.rtf")
        .arg(QString::fromUtf8(book))
        .arg(position + 1, 2, 10, QChar('0'))
        .arg(oblique ? QStringLiteral("a") : QString());
}

} // namespace

void TForm1::s1Change()
{
    const int k = s1->itemIndex();
    if (k < 0 || k > 107) return;
    yunbu->loadFromFile(groupFile("平水韵", k, false));
}

void TForm1::s2Change()
{
    const int k = s2->itemIndex();
    if (k >= 0 && k <= 13) {
        yun3->setVisible(false);
        yun1->setVisible(true);
        yun2->setVisible(true);
        pingsheng->loadFromFile(groupFile("词韵", k, false));
        zesheng->loadFromFile(groupFile("词韵", k, true));
    } else if (k >= 14 && k <= 18) {
        yun3->setVisible(true);
        yun1->setVisible(false);
        yun2->setVisible(false);
        yunbu->loadFromFile(groupFile("词韵", k, false));
    }
}

void TForm1::s3Change()
{
    const int k = s3->itemIndex();
    if (k < 0 || k > 18) return;
    pingsheng->loadFromFile(groupFile("曲韵", k, false));
    zesheng->loadFromFile(groupFile("曲韵", k, true));
}

void TForm1::s4Change()
{
    const int k = s4->itemIndex();
    if (k < 0 || k > 13) return;
    pingsheng->loadFromFile(groupFile("新韵", k, false));
    zesheng->loadFromFile(groupFile("新韵", k, true));
}

static void setRhymeSize(TForm1& f, int points)
{
    for (ui::RichEdit* view : {f.yunbu, f.pingsheng, f.zesheng}) view->setWholeSize(points);
}

void TForm1::suiRadioButton4Click() { setRhymeSize(*this, 10); }
void TForm1::suiRadioButton5Click() { setRhymeSize(*this, 13); }
void TForm1::suiRadioButton6Click() { setRhymeSize(*this, 16); }
void TForm1::suiRadioButton7Click() { setRhymeSize(*this, 19); }
void TForm1::suiRadioButton8Click() { setRhymeSize(*this, 22); }
void TForm1::suiRadioButton9Click() { setRhymeSize(*this, 25); }
