#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The user's two stores: the works of eight categories and the metre favourites. Each list
// is a list file (the titles in display order) and slots: the entry at position k owns one
// slot file per field, numbered k + 1 with two digits. Only positions 0 to 98 own a slot.
namespace userlists {

constexpr int slotCount = 99;

// "01" for position 0 to "99" for position 98; nothing for any other position.
std::optional<QString> slotNumber(int position);

// Several files written as one change: each is staged beside its target (through the common
// atomic save), and only when every one is staged are they renamed into place and the
// removals done. A failure while staging leaves every target as it was.
class StagedWrites {
public:
    StagedWrites() = default;
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;
    ~StagedWrites(); // staged files that were never committed are removed

    void write(const QString& programPath, const QByteArray& bytes);
    void remove(const QString& programPath);
    void commit();
    bool empty() const { return writes_.empty() && removals_.isEmpty(); }

private:
    struct Staged {
        QString programPath;
        QString stagedPath; // program path of the staged copy
    };
    std::vector<Staged> writes_;
    QStringList removals_;
};

// One list of a store with its list file and slot files.
class UserList {
public:
    static UserList works(int category); // 1 to 8
    static UserList favourites();

    QString listFile() const;
    int fieldCount() const { return int(fields_.size()); }
    bool richField(int field) const;
    // Program path of one field file of the slot of `position`; nothing where it owns no slot.
    std::optional<QString> slotFile(int field, int position) const;

    QStringList loadTitles() const;

    // Every field file of the slot of `position`, read before anything shows them; nothing
    // for a position without a slot. Fails with "Cannot open file %s" on the first missing file.
    std::optional<QList<QByteArray>> readSlot(int position) const;

    // Stages the field files of one slot (title first); a position without a slot stages nothing.
    void stageSlot(StagedWrites& batch, int position, const QList<QByteArray>& fields) const;

    // A list edited as text: `newText` is written unchanged as the list file (CR LF line
    // ends) and every entry that stays carries its slot files to its new position; a new line
    // gets a slot with its title and empty fields; slots of removed entries past the new end
    // are removed. Returns, for every new position, the old position it came from (-1: new).
    QList<int> stageEdit(StagedWrites& batch, const QStringList& oldTitles, const QString& newText) const;

    // An emptied list: a list file of zero bytes and the slot files of the old entries removed.
    void stageClear(StagedWrites& batch, int oldCount) const;

private:
    struct Field {
        QString folder; // program path of the field's folder
        QString extension;
        bool rich;
    };
    UserList(QString listFile, std::vector<Field> fields) : listFile_(std::move(listFile)), fields_(std::move(fields)) {}
    std::optional<QByteArray> readIfPresent(const QString& programPath) const;

    QString listFile_;
    std::vector<Field> fields_;
};

// For every entry of `after`, the position in `before` of the entry it continues, or -1 for
// a new one. Unchanged lines keep their entry; a moved line takes the entry of the same
// title; a line typed over another (a changed title between two kept ones) keeps the entry
// that stood there.
QList<int> followEntries(const QStringList& before, const QStringList& after);

// A title is one line: every line break (CR LF, CR or LF) becomes a blank.
QString oneLineTitle(const QString& title);

// The text of a plain-text field file as a memo shows it: code page 936, line ends as '\n'.
QString plainText(const QByteArray& bytes);
// A plain-text field as written: code page 936, CR LF between lines, nothing added at the end.
QByteArray plainBytes(const QString& text);

} // namespace userlists
