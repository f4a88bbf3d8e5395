// The floor of the small assistant's start: plain Qt Widgets, a small borderless window that
// stays on top, with a few controls in Chinese (four pages, each a list and an editor, a search
// box, two check boxes and a button). It is made stay-on-top before it is shown, and ends when
// it is closed. Nothing is read from disk.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("floor-top"));
    window.resize(201, 530);
    auto* column = new QVBoxLayout(&window);
    auto* pages = new QTabWidget;
    for (const char* name : {"对联", "诗律", "词谱", "曲谱"}) {
        auto* page = new QWidget;
        auto* inner = new QVBoxLayout(page);
        auto* list = new QComboBox;
        list->addItems({QStringLiteral("一字"), QStringLiteral("二字"), QStringLiteral("三字")});
        inner->addWidget(list);
        auto* text = new QTextEdit;
        text->setPlainText(QStringLiteral("平平仄仄平平仄，仄仄平平仄仄平。"));
        inner->addWidget(text);
        pages->addTab(page, QString::fromUtf8(name));
    }
    column->addWidget(pages, 1);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLineEdit);
    search->addWidget(new QPushButton(QStringLiteral("查找")));
    column->addLayout(search);
    column->addWidget(new QCheckBox(QStringLiteral("半透明")));
    column->addWidget(new QCheckBox(QStringLiteral("隐藏标题")));
    window.show();
    return app.exec();
}
