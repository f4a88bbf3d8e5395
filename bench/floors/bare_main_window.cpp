// The floor of the main program's start: plain Qt Widgets, a maximised window of twelve pages
// holding about 600 widgets, shown once the widgets exist. Nothing is read from disk.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    auto* outer = new QVBoxLayout(&window);
    auto* pages = new QTabWidget;
    outer->addWidget(pages, 1);
    outer->addWidget(new QStatusBar);
    // 12 pages of 50 widgets each: buttons, labels, boxes, check boxes and a list and editor.
    for (int p = 0; p < 12; ++p) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        for (int row = 0; row < 8; ++row) {
            auto* line = new QHBoxLayout;
            line->addWidget(new QPushButton(QStringLiteral("按钮%1").arg(row)));
            line->addWidget(new QLabel(QStringLiteral("标签%1").arg(row)));
            line->addWidget(new QLineEdit);
            line->addWidget(new QCheckBox(QStringLiteral("选项")));
            line->addWidget(new QPushButton(QStringLiteral("确定")));
            line->addWidget(new QLabel(QStringLiteral("说明")));
            column->addLayout(line);
        }
        column->addWidget(new QListWidget);
        column->addWidget(new QTextEdit);
        pages->addTab(page, QStringLiteral("第%1页").arg(p + 1));
    }
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
