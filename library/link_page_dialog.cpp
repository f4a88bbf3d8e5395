#include "library/link_page_dialog.h"

#include "shell/form1.h"

TForm22::TForm22(TForm1& main) : ui::Form(QStringLiteral("Form22"), main.widget()), main_(main)
{
    setBorderless(true);
    setClientSize(397, 273);
    MAKE(Shape1, this);
    Shape1->setBounds(0, 0, 397, 273);
    Shape1->widget()->setStyleSheet(QStringLiteral("#Shape1 { background: white; border: 1px solid black; }"));
    MAKE(GroupBox1, this);
    GroupBox1->setBounds(32, 40, 333, 120);
    GroupBox1->widget()->setStyleSheet(QStringLiteral("#GroupBox1 { background: white; border: 1px solid #b8b8b8; }"));
    auto* title = new ui::Label(this, QStringLiteral("GroupBox1Caption"), QStringLiteral(" 设置动态链接页面 "));
    title->setBounds(44, 31, 150, 18);
    title->label()->setStyleSheet(QStringLiteral("background: white;"));
    MAKE(Label2, this, QStringLiteral("请输入自己喜欢的网址"));
    Label2->setBounds(54, 68, 289, 20);
    MAKE(FlatEdit5, this);
    FlatEdit5->setBounds(54, 98, 289, 24);
    MAKE(suiButton1, this, QStringLiteral("确定"));
    suiButton1->setBounds(104, 200, 80, 27);
    suiButton1->onClick = [this] { suiButton1Click(); };
    MAKE(suiButton2, this, QStringLiteral("取消"));
    suiButton2->setBounds(212, 200, 80, 27);
    suiButton2->onClick = [this] { suiButton2Click(); };
    setDefaultButton(suiButton1);
    setCancelButton(suiButton2);
    onCreate = [this] { FormCreate(); };
    centreOnScreen();
    create();
}

void TForm22::FormCreate() { FlatEdit5->setText(main_.FlatEdit5->text()); }

// The link page is kept at exit; it opens at once. A page that cannot be opened leaves the
// dialog open with the new link page already set.
void TForm22::suiButton1Click()
{
    main_.FlatEdit6->setText(FlatEdit5->text());
    main_.FlatEdit5->setText(main_.FlatEdit6->text());
    main_.WebBrowser1->navigate(FlatEdit5->text());
    close();
}

void TForm22::suiButton2Click() { close(); }
