#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The user's two stores: the works of eight categories and the metre favourites. Each list
// is a list file (the titles in display order) and slots: the entry at position k owns one
// slot file per field, numbered k + 1 with two digits. Only positions 0 to 98 own a slot.
namespace userlists {

constexpr int slotCount = 99;

// "01" for position 0 to "99" for position 98; nothing for any other position.
std::optional<QString> slotNumber(int position);

// Several files of one store written as one change. Each file is staged beside its target
// (a temporary file of ours, written whole and synced); commit() then writes the store's
// journal, the list of planned renames and removals, synced before anything else moves, and
// carries it out, syncing each folder after its rename. A change cut off before the journal
// was whole leaves every target as it was, and its staged files are tidied at the next
// start; one cut off after it is finished there by finishChange().
//
// A journal still there when a change begins (a change of this run that could not be
// finished, or one another copy left) is finished first, so the new change starts from it;
// when it cannot be finished, or is not a journal of this store, the new change does not
// begin (a file error says why) and no new journal is ever written over it.
class StagedWrites {
public:
    explicit StagedWrites(QString journalFile);
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;
    ~StagedWrites(); // staged files that no journal names are removed

    // A file whose bytes are already on disk is left alone, not written again.
    void write(const QString& programPath, const QByteArray& bytes);
    void remove(const QString& programPath);
    void commit();
    bool empty() const { return writes_.empty() && removals_.isEmpty(); }

private:
    struct Staged {
        QString target; // real path
        QString staged; // real path of the staged copy
    };
    QString journal_; // program path
    std::vector<Staged> writes_;
    QStringList removals_; // real paths
    bool journalWritten_ = false;
};

// What became of a store's journal found on disk.
struct FinishedChange {
    enum Kind {
        none,     // no journal
        finished, // a whole journal carried out
        dropped,  // one cut off while it was written: nothing had moved; its staged files went
        setAside, // damaged, or naming files that are not the store's own: nothing carried out,
                  // the journal renamed beside itself (`place`)
        failed,   // a step could not be made (`place`, the file): the journal stays for the next try
    };
    Kind kind = none;
    QString place; // program path
};

// Carries out or drops the journal of a store. Only lines that name the store's own files in
// its own folder are ever carried out: relative paths without "..", no link leading out of
// the folder, each a list file or slot file of the store or a staged file of ours beside one.
FinishedChange finishChange(const QString& journalFile);

// What the user is told of a journal set aside or a change that could not be finished.
QString finishedChangeMessage(const QString& journalFile, const FinishedChange& what);

// At start-up, before anything of the stores is read: a change of either store cut off after
// its journal was whole is finished, one cut off before is dropped, and the temporary files
// that cut-off saves left in the stores' folders are removed (only names of ours). Returns
// the messages for the user (journals set aside, changes that could not be finished).
QStringList recoverStores();

// One list of a store with its list file and slot files.
class UserList {
public:
    static UserList works(int category); // 1 to 8
    static UserList favourites();

    QString listFile() const;
    // The journal of the store's changes (one for the works, one for the favourites).
    QString journalFile() const;
    // The folders whose files the store writes, for the start-up tidy.
    QStringList folders() const;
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

    // The list file holding `titles`, each followed by CR LF; a title already in the file
    // keeps the bytes it was read with.
    void stageList(StagedWrites& batch, const QStringList& titles) const;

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
    UserList(QString listFile, QString journalFile, std::vector<Field> fields)
        : listFile_(std::move(listFile)), journalFile_(std::move(journalFile)), fields_(std::move(fields)) {}
    std::optional<QByteArray> readIfPresent(const QString& programPath) const;

    QString listFile_;
    QString journalFile_;
    std::vector<Field> fields_;
};

// For every entry of `after`, the position in `before` of the entry it continues, or -1 for
// a new one. Unchanged lines keep their entry; a moved line takes the entry of the same
// title; a line typed over another (a changed title between two kept ones) keeps the entry
// that stood there.
QList<int> followEntries(const QStringList& before, const QStringList& after);

// The bytes of a list file holding `text` (lines as the text has them, each line end CR LF):
// a line that reads the same as a line of `oldBytes` keeps that line's bytes, so a title
// with bytes no code page maps comes back exactly as it was read.
QByteArray listBytesKeeping(const QByteArray& oldBytes, const QString& text);

// A title is one line: every line break (CR LF, CR or LF) becomes a blank.
QString oneLineTitle(const QString& title);

// The text of a plain-text field file as a memo shows it: code page 936, line ends as '\n'.
QString plainText(const QByteArray& bytes);
// A plain-text field as written: code page 936, CR LF between lines, nothing added at the end.
QByteArray plainBytes(const QString& text);

} // namespace userlists
