// Options shared by the nine viewers: line spacing and water lines, shown in nine toolbar
// sets that follow each other, and the size box of each viewer.
#include "shell/form1.h"
#include "shell/notepad.h"

void TForm1::bindLibraryHandlers()
{
    n33->onClick = [this] { N33Click(); };
    n38->onClick = [this] { N38Click(); };
    n39->onClick = [this] { N39Click(); };
    n44->onClick = [this] { N44Click(); };
    for (const TwinSet& set : twinSets()) {
        set.single->onClick = [this] { N33Click(); };
        set.oneAndHalf->onClick = [this] { N38Click(); };
        set.twice->onClick = [this] { N39Click(); };
    }
    ra4->onClick = [this] { ra4Click(); };
    rr4->onClick = [this] { rr4Click(); };
    rrr4->onClick = [this] { rrr4Click(); };
    rw4->onClick = [this] { rw4Click(); };
    rww4->onClick = [this] { rww4Click(); };
    rd4->onClick = [this] { rd4Click(); };
    rdd4->onClick = [this] { rdd4Click(); };
    rddd4->onClick = [this] { rddd4Click(); };
    SpinEdit1->onChange = [this] { SpinEdit1Change(); };
    SpinEdit2->onChange = [this] { SpinEdit2Change(); };
    SpinEdit3->onChange = [this] { SpinEdit3Change(); };
    SpinEdit4->onChange = [this] { SpinEdit4Change(); };
    SpinEdit5->onChange = [this] { SpinEdit5Change(); };
    SpinEdit6->onChange = [this] { SpinEdit6Change(); };
    SpinEdit7->onChange = [this] { SpinEdit7Change(); };
    SpinEdit8->onChange = [this] { SpinEdit8Change(); };
    SpinEdit9->onChange = [this] { SpinEdit9Change(); };
    FlatSpeedButton26->onClick = [this] { FlatSpeedButton26Click(); };
}

namespace {

// Ticks the spacing choice `which` (0 single, 1 one and a half, 2 double) of the master set
// and of every twin set; a twin that becomes ticked runs the same handler again, which then
// finds everything ticked.
void tickSpacing(TForm1& f, int which)
{
    ui::RadioButton* masters[3] = {f.n33, f.n38, f.n39};
    masters[which]->setChecked(true);
    for (const TForm1::TwinSet& set : f.twinSets()) {
        ui::RadioButton* twins[3] = {set.single, set.oneAndHalf, set.twice};
        twins[which]->setChecked(true);
    }
    const ui::LineSpacing spacing[3] = {ui::LineSpacing::Single, ui::LineSpacing::OneAndHalf, ui::LineSpacing::Double};
    for (ui::Viewer* v : f.viewers()) v->setLineSpacing(spacing[which]);
}

// Sets the master box and every twin box to `on`, then the water lines of memo2 to memo9
// (and of memo10 when asked).
void setWaterLines(TForm1& f, bool on, bool alsoMemo10)
{
    f.n44->setChecked(on);
    for (const TForm1::TwinSet& set : f.twinSets()) set.waterLines->setChecked(on);
    for (ui::Viewer* v : {f.memo2, f.memo3, f.memo4, f.memo5, f.memo6, f.memo7, f.memo8, f.memo9}) v->setWaterLines(on);
    if (alsoMemo10) f.memo10->setWaterLines(on);
}

} // namespace

void TForm1::N33Click() { tickSpacing(*this, 0); }
void TForm1::N38Click() { tickSpacing(*this, 1); }
void TForm1::N39Click() { tickSpacing(*this, 2); }

void TForm1::N44Click()
{
    const bool on = n44->checked();
    for (const TwinSet& set : twinSets()) set.waterLines->setChecked(on);
    for (ui::Viewer* v : {memo2, memo3, memo4, memo5, memo6, memo7, memo8, memo9}) v->setWaterLines(on);
}

void TForm1::ra4Click() { setWaterLines(*this, ra4->checked(), false); }
void TForm1::rr4Click() { setWaterLines(*this, rr4->checked(), false); }
void TForm1::rrr4Click() { setWaterLines(*this, rrr4->checked(), false); }
void TForm1::rw4Click() { setWaterLines(*this, rw4->checked(), false); }
void TForm1::rww4Click() { setWaterLines(*this, rww4->checked(), true); }
void TForm1::rd4Click() { setWaterLines(*this, rd4->checked(), false); }
void TForm1::rdd4Click() { setWaterLines(*this, rdd4->checked(), false); }
void TForm1::rddd4Click() { setWaterLines(*this, rddd4->checked(), false); }

void TForm1::SpinEdit2Change() { memo2->setFontSize(SpinEdit2->value()); }
void TForm1::SpinEdit1Change() { memo3->setFontSize(SpinEdit1->value()); }
void TForm1::SpinEdit3Change() { memo4->setFontSize(SpinEdit3->value()); }
void TForm1::SpinEdit4Change() { memo5->setFontSize(SpinEdit4->value()); }
void TForm1::SpinEdit5Change() { memo6->setFontSize(SpinEdit5->value()); }
void TForm1::SpinEdit6Change() { memo7->setFontSize(SpinEdit6->value()); }
void TForm1::SpinEdit7Change() { memo8->setFontSize(SpinEdit7->value()); }
void TForm1::SpinEdit8Change() { memo9->setFontSize(SpinEdit8->value()); }
void TForm1::SpinEdit9Change() { memo10->setFontSize(SpinEdit9->value()); }

void TForm1::FlatSpeedButton26Click()
{
    if (notepad) notepad->show();
}
