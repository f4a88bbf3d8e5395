#pragma once
#include "assistant/tables/pattern_tables.h"
#include "common/file_stamp.h"
#include "common/inifile.h"
#include "ui/comctrls.h"
#include "ui/forms.h"
#include "ui/menus.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"
#include "ui/tracked_files.h"

#include <QTemporaryDir>
#include <array>
#include <memory>

// Tonwick's one window: a small borderless always-on-top tool with its own title bar and
// four pattern books on the tabs of `zong`. Its panes, selections, position and two
// options survive a restart (the view files under "tem" and shiwen.ini).
namespace tonwick {

class TForm1 : public ui::Form {
    Q_OBJECT
public:
    // `settingsFile` is the real path of shiwen.ini; empty: beside the executable.
    explicit TForm1(const QString& settingsFile = QString());
    ~TForm1() override;

    static constexpr int kWidth = 201;
    static constexpr int kHeight = 435;
    static constexpr int kTitleHeight = 25;
    static constexpr int kUnrolledHeight = 434;

    ui::ComboBox* combo(Book book) const { return combos_[static_cast<int>(book)]; }
    ui::RichEdit* pane(Book book) const { return panes_[static_cast<int>(book)]; }
    bool rolledUp() const;
    QString settingsFile() const { return settingsFile_; }

    // The view file that keeps each pane's text between runs.
    static QString viewFile(Book book);
    // The five rhyme-book texts of the context menu, in menu order.
    static const QStringList& rhymeBookFiles();
    // The UTF-8 copies of the rhyme books handed to the desktop's viewer are kept for the run;
    // they go here (or with the window).
    void removeViewerCopies();

    // ===== Components =======================================================================

    // Title bar
    ui::Control* Shape2 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Image* Image1 = nullptr;
    ui::Button* FlatSpeedButton1 = nullptr;

    // Pattern books
    ui::PageControl* zong = nullptr;
    ui::TabSheet* suiTabSheet1 = nullptr;
    ui::TabSheet* suiTabSheet2 = nullptr;
    ui::TabSheet* suiTabSheet3 = nullptr;
    ui::TabSheet* suiTabSheet4 = nullptr;
    ui::ComboBox* c1 = nullptr;
    ui::ComboBox* c2 = nullptr;
    ui::ComboBox* c3 = nullptr;
    ui::ComboBox* c4 = nullptr;
    ui::RichEdit* RichEdit1 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr;
    ui::RichEdit* RichEdit3 = nullptr;
    ui::RichEdit* RichEdit4 = nullptr;
    std::array<ui::Label*, 4> legends{};

    // Ci-pattern search on 词谱
    ui::Edit* Edit3 = nullptr;
    ui::Button* suiButton1 = nullptr;

    // Options
    ui::CheckBox* CheckBox1 = nullptr;
    ui::CheckBox* CheckBox2 = nullptr;

    // Context menu of the four panes
    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::MenuItem* Cut1 = nullptr;
    ui::MenuItem* N1 = nullptr;
    ui::MenuItem* Paste1 = nullptr;
    ui::MenuItem* N3 = nullptr;
    ui::MenuItem* O1 = nullptr;
    ui::MenuItem* O2 = nullptr;
    ui::MenuItem* O3 = nullptr;
    ui::MenuItem* O4 = nullptr;
    ui::MenuItem* A1 = nullptr;

    // ===== Handlers, grouped by the file that defines them ====================================

    // assistant/window.cpp: the life of the window, its title bar and options
    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void Shape2MouseDown();
    void Image1DblClick();
    void Image2DblClick();
    void FlatSpeedButton1Click();
    void CheckBox1Click();
    void CheckBox2Click();

    // assistant/pattern_books.cpp: the four pattern lists
    void c1Change();
    void c2Change();
    void c3Change();
    void c4Change();

    // assistant/ci_search.cpp: the ci-pattern search
    void suiButton1Click();

    // assistant/rhyme_menu.cpp: the rhyme books and the about box of the context menu
    void N3Click();
    void O1Click();
    void O2Click();
    void O3Click();
    void O4Click();
    void A1Click();

private:
    // assistant/window_layout.cpp
    void buildTitleBar();
    void buildPages();
    void buildMenu();
    ui::TabSheet* buildPage(Book book, const QString& name, const QString& caption);
    void applyWindowMask();

    // assistant/pattern_books.cpp
    void loadPattern(Book book);

    // assistant/rhyme_menu.cpp
    void openRhymeBook(int index);

    // assistant/window.cpp
    void writeSettings();
    void moveOntoScreen(int left, int top);
    enum class EditCommand { Cut, Copy, Paste };
    void editCommand(EditCommand command); // on the focused pane or search box: 剪切, 复制, 粘贴
    void updateEditItems();

    QString settingsFile_;
    std::unique_ptr<IniFile> settings_; // opened by the start sequence, kept for the run
    std::array<ui::ComboBox*, kBookCount> combos_{};
    std::array<ui::RichEdit*, kBookCount> panes_{};
    ui::TrackedFiles tracked_; // the view files as start-up found them
    std::array<bool, kBookCount> listRead_{};
    std::array<int, kBookCount> storedList_{};
    std::unique_ptr<QTemporaryDir> readableCopies_;
};

} // namespace tonwick
