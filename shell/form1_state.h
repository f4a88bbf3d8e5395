#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

class TForm1;

// What survives a restart, as tables: which control each UI state file and each settings
// key mirrors, with its default. FormCreate reads through `set`, FormClose writes `get`.

struct StateFile {
    std::function<void(const QString& path)> load;
    std::function<void(const QString& path)> save;
};

// UI state files 01 to 28 of the main window.
struct StateFiles {
    std::array<StateFile, 29> byNumber; // [0] unused: file 00 is the notepad's
    const StateFile& at(int nn) const { return byNumber[nn]; }
    static constexpr std::array<int, 28> readingOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                         15, 16, 17, 18, 19, 20, 21, 28, 22, 23, 24, 25, 26, 27};
};
StateFiles stateFiles(TForm1& f);

// Temp/checkN: a check box or radio button whose change runs its handler.
struct CheckKey {
    int number;
    bool byDefault;
    std::function<bool()> get;
    std::function<void(bool)> set;
};
std::vector<CheckKey> checkKeys(TForm1& f); // check4 to check19 in order

// temp/visibleN: a visibility or the water lines of a viewer.
struct FlagKey {
    int number;
    bool byDefault;
    std::function<bool()> get;
    std::function<void(bool)> set;
};
std::vector<FlagKey> visibilityKeys(TForm1& f); // visible2 to visible47 (no visible36)

// Temp/itemN: a selection, or the pattern frame height (item26).
struct ItemKey {
    int number;
    int byDefault;
    std::function<int()> get;
    std::function<void(int)> set;
};
std::vector<ItemKey> itemKeys(TForm1& f); // item1 to item33
