#include "common/user_lists.h"

#include "common/codec.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/recovery.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace userlists {

std::optional<QString> slotNumber(int position)
{
    if (position < 0 || position >= slotCount) return std::nullopt;
    return QStringLiteral("%1").arg(position + 1, 2, 10, QChar('0'));
}

// ----- staged writes ------------------------------------------------------------------------

namespace {

const QByteArray journalHeader = "velmora journal 1";
const QByteArray journalEnd = "end";

// A removal needs a folder in which names may change.
void checkRemovable(const QString& programPath)
{
    const QFileInfo target(paths::resolve(programPath));
    if (!target.exists()) return;
    const QFileInfo folder(target.absolutePath());
    if (!folder.isWritable() || !(folder.permissions() & QFileDevice::WriteOwner))
        throw FileError::cannotCreate(programPath);
}

QByteArray encoded(const QString& realPath) { return QFile::encodeName(realPath); }

QString programPathOf(const QString& realPath) { return QString(realPath).replace('/', '\\'); }

QString folderOf(const QString& programPath) { return programPath.section('\\', 0, -2); }

QString asciiLower(QString s)
{
    for (QChar& c : s)
        if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() - 'A' + 'a');
    return s;
}

// The stores whose changes one journal holds: the favourites, or the eight categories of works.
std::vector<UserList> storesOf(const QString& journalFile)
{
    std::vector<UserList> all{UserList::favourites()};
    for (int c = 1; c <= 8; ++c) all.push_back(UserList::works(c));
    std::vector<UserList> out;
    for (const UserList& l : all)
        if (asciiLower(l.journalFile()) == asciiLower(journalFile)) out.push_back(l);
    return out;
}

// What a journal of a store may name: the store's list files and slot files, and staged files
// of ours beside them, as paths relative to the working folder inside the store's folder.
class Fence {
public:
    explicit Fence(const QString& journalFile)
    {
        for (const UserList& l : storesOf(journalFile)) {
            own_.insert(asciiLower(l.listFile()));
            for (int f = 0; f < l.fieldCount(); ++f)
                for (int p = 0; p < slotCount; ++p) own_.insert(asciiLower(*l.slotFile(f, p)));
        }
        folder_ = QFileInfo(paths::resolve(folderOf(journalFile))).canonicalFilePath();
    }

    bool ownsTarget(const QString& path) const
    {
        if (path.isEmpty() || path.startsWith('/') || path.contains('\\')) return false;
        const QStringList parts = path.split('/');
        for (const QString& part : parts)
            if (part.isEmpty() || part == "." || part == "..") return false;
        return own_.contains(asciiLower(programPathOf(path))) && insideFolder(path);
    }

    bool ownsStaged(const QString& staged, const QString& target) const
    {
        return ownsTarget(target) && files::isTemporaryOf(staged, target) && !QFileInfo(staged).isSymLink();
    }

private:
    // No link on the way leads out of the store's folder.
    bool insideFolder(const QString& path) const
    {
        const QString folder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
        if (folder.isEmpty()) return true; // not there: nothing can be moved there
        return !folder_.isEmpty() && (folder == folder_ || folder.startsWith(folder_ + '/'));
    }

    QSet<QString> own_; // program paths, ASCII letters in lower case
    QString folder_;    // the store's folder, every link resolved
};

struct Journal {
    bool whole = false;  // the header, its lines, the end line, a final line end
    bool fenced = false; // every line names the store's own files
    std::vector<std::pair<QString, QString>> renames; // staged, target (real paths)
    QStringList removals;
};

Journal readJournal(const QString& realPath, const QString& journalFile)
{
    Journal j;
    QFile f(realPath);
    if (!f.open(QIODevice::ReadOnly)) return j;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return j;
    QList<QByteArray> lines = bytes.split('\n');
    j.whole = lines.size() >= 3 && lines.last().isEmpty() && lines[lines.size() - 2] == journalEnd;
    if (lines.value(0) != journalHeader) return j;
    if (j.whole) lines.resize(lines.size() - 2);
    else if (lines.last().isEmpty()) lines.removeLast();
    const Fence fence(journalFile);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split('\t');
        const QString first = QFile::decodeName(parts.value(1));
        if (parts.size() == 3 && parts[0] == "rename") {
            const QString target = QFile::decodeName(parts[2]);
            if (!fence.ownsStaged(first, target)) return j;
            j.renames.emplace_back(first, target);
        } else if (parts.size() == 2 && parts[0] == "remove") {
            if (!fence.ownsTarget(first)) return j;
            j.removals << first;
        } else {
            return j;
        }
    }
    j.fenced = true;
    return j;
}

// Carries out a journal; every step may already have been done by the run that wrote it.
// Returns the first file that could not be moved or removed (nothing when every step was made).
std::optional<QString> carryOut(const Journal& j)
{
    std::optional<QString> failed;
    for (const auto& [staged, target] : j.renames) {
        if (!QFileInfo::exists(staged)) continue; // renamed before the stop
        if (!files::renameFile(staged, target) && !failed) failed = target;
    }
    for (const QString& target : j.removals) {
        if (!QFileInfo(target).exists() && !QFileInfo(target).isSymLink()) continue;
        if (!files::removeFile(target) && !failed) failed = target;
    }
    return failed;
}

// A journal still there before a change begins is finished first; one that cannot be, stops it.
void finishPending(const QString& journalFile)
{
    const FinishedChange before = finishChange(journalFile);
    if (before.kind == FinishedChange::failed) throw FileError::cannotCreate(before.place);
    if (before.kind == FinishedChange::setAside) {
        QString message = finishedChangeMessage(journalFile, before);
        message.chop(1); // the message box adds its own full stop
        throw FileError(message);
    }
}

} // namespace

StagedWrites::StagedWrites(QString journalFile) : journal_(std::move(journalFile)) { finishPending(journal_); }

StagedWrites::~StagedWrites()
{
    if (journalWritten_) return; // the journal names them: the next start finishes the change
    for (const Staged& s : writes_) files::removeFile(s.staged);
}

void StagedWrites::write(const QString& programPath, const QByteArray& bytes)
{
    const QString target = paths::resolve(programPath);
    // The target's own rules first: a read-only file stays as it is.
    const QFileInfo info(target);
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw FileError::cannotCreate(programPath);
    removals_.removeAll(target);
    for (auto it = writes_.begin(); it != writes_.end(); ++it) {
        if (it->target == target) {
            files::removeFile(it->staged);
            writes_.erase(it);
            break;
        }
    }
    if (info.exists()) {
        QFile old(target);
        if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes &&
            old.error() == QFileDevice::NoError)
            return;
    }
    bool notWritten = false;
    const std::optional<QString> staged = files::writeTemporary(target, bytes, &notWritten);
    if (!staged) throw notWritten ? FileError::unableToWrite(programPath) : FileError::cannotCreate(programPath);
    writes_.push_back({target, *staged});
}

void StagedWrites::remove(const QString& programPath)
{
    checkRemovable(programPath);
    const QString target = paths::resolve(programPath);
    for (auto it = writes_.begin(); it != writes_.end(); ++it) {
        if (it->target == target) {
            files::removeFile(it->staged);
            writes_.erase(it);
            break;
        }
    }
    if (!QFileInfo::exists(target)) return;
    if (!removals_.contains(target)) removals_ << target;
}

void StagedWrites::commit()
{
    if (empty()) return;
    const QString journal = paths::resolve(journal_);
    // A journal that came meanwhile goes first, or stops this change; it is never written over.
    if (QFileInfo::exists(journal)) finishPending(journal_);

    QByteArray text = journalHeader + '\n';
    for (const Staged& s : writes_) text += "rename\t" + encoded(s.staged) + '\t' + encoded(s.target) + '\n';
    for (const QString& r : removals_) text += "remove\t" + encoded(r) + '\n';
    text += journalEnd + '\n';
    bool notWritten = false;
    const std::optional<QString> temporary = files::writeTemporary(journal, text, &notWritten);
    if (!temporary) throw notWritten ? FileError::unableToWrite(journal_) : FileError::cannotCreate(journal_);
    if (!files::renameNew(*temporary, journal)) {
        files::removeFile(*temporary);
        throw FileError::cannotCreate(journal_);
    }
    journalWritten_ = true;

    Journal planned;
    planned.whole = planned.fenced = true;
    for (const Staged& s : writes_) planned.renames.emplace_back(s.staged, s.target);
    planned.removals = removals_;
    // On a failure the journal stays: the next change of the store, or the next start,
    // finishes it.
    if (const std::optional<QString> failed = carryOut(planned)) throw FileError::cannotCreate(programPathOf(*failed));
    writes_.clear();
    removals_.clear();
    journalWritten_ = false;
    files::removeFile(journal);
}

FinishedChange finishChange(const QString& journalFile)
{
    const QString journal = paths::resolve(journalFile);
    const QFileInfo there(journal);
    if (!there.exists() && !there.isSymLink()) return {};
    const Journal j = there.isFile() && !there.isSymLink() ? readJournal(journal, journalFile) : Journal{};
    if (!j.fenced) {
        // Not one of ours as it stands: nothing it names is touched, and its bytes are kept.
        const std::optional<QString> moved = recovery::setAside(journalFile);
        if (!moved) return {FinishedChange::failed, journalFile};
        return {FinishedChange::setAside, *moved};
    }
    if (!j.whole) {
        // Cut off while it was written: nothing has moved yet; only our staged files go.
        for (const auto& [staged, target] : j.renames) files::removeFile(staged);
        files::removeFile(journal);
        return {FinishedChange::dropped, QString()};
    }
    // A step that fails keeps the journal for the next try; every target it moved stays moved.
    if (const std::optional<QString> failed = carryOut(j)) return {FinishedChange::failed, programPathOf(*failed)};
    if (!files::removeFile(journal)) return {FinishedChange::failed, journalFile};
    return {FinishedChange::finished, QString()};
}

QString finishedChangeMessage(const QString& journalFile, const FinishedChange& what)
{
    switch (what.kind) {
    case FinishedChange::setAside:
        return QStringLiteral("改动记录 %1 已损坏或写有别处的文件，没有照它改动任何文件；它已改名为 %2。").arg(journalFile, what.place);
    case FinishedChange::failed:
        return QStringLiteral("上次未完成的改动没能做完：%1。下次改动或下次启动时再做。").arg(FileError::cannotCreate(what.place).message());
    default: return QString();
    }
}

// ----- the lists ----------------------------------------------------------------------------

UserList UserList::works(int category)
{
    const QString folder = QStringLiteral("data\\作品\\%1\\").arg(category);
    return UserList(QStringLiteral("data\\作品\\zuopin%1.dat").arg(category), QStringLiteral("data\\作品\\velmora.journal"),
                    {{folder + QStringLiteral("标题"), QStringLiteral(".rtf"), false},
                     {folder + QStringLiteral("内容"), QStringLiteral(".rtf"), true}});
}

UserList UserList::favourites()
{
    return UserList(QStringLiteral("data\\收藏\\shoucang.dat"), QStringLiteral("data\\收藏\\velmora.journal"),
                    {{QStringLiteral("data\\收藏\\标题"), QStringLiteral(".txt"), false},
                     {QStringLiteral("data\\收藏\\例句"), QStringLiteral(".txt"), false},
                     {QStringLiteral("data\\收藏\\格律"), QStringLiteral(".txt"), true}});
}

QString UserList::listFile() const { return listFile_; }
QString UserList::journalFile() const { return journalFile_; }

QStringList UserList::folders() const
{
    QStringList out{listFile_.section('\\', 0, -2)};
    for (const Field& f : fields_) out << f.folder;
    return out;
}
bool UserList::richField(int field) const { return fields_.at(field).rich; }

std::optional<QString> UserList::slotFile(int field, int position) const
{
    const std::optional<QString> nn = slotNumber(position);
    if (!nn) return std::nullopt;
    const Field& f = fields_.at(field);
    return f.folder + '\\' + *nn + f.extension;
}

QStringList UserList::loadTitles() const { return files::readList(listFile_); }

std::optional<QList<QByteArray>> UserList::readSlot(int position) const
{
    if (!slotNumber(position)) return std::nullopt;
    QList<QByteArray> out;
    for (int f = 0; f < fieldCount(); ++f) out << files::readBytes(*slotFile(f, position));
    return out;
}

std::optional<QByteArray> UserList::readIfPresent(const QString& programPath) const
{
    if (!files::exists(programPath)) return std::nullopt;
    return files::readBytes(programPath);
}

void UserList::stageSlot(StagedWrites& batch, int position, const QList<QByteArray>& fields) const
{
    if (!slotNumber(position)) return;
    for (int f = 0; f < fieldCount(); ++f) batch.write(*slotFile(f, position), fields.value(f));
}

void UserList::stageList(StagedWrites& batch, const QStringList& titles) const
{
    QString text;
    for (const QString& t : titles) text += t + '\n';
    batch.write(listFile_, listBytesKeeping(readIfPresent(listFile_).value_or(QByteArray()), text));
}

QList<int> UserList::stageEdit(StagedWrites& batch, const QStringList& oldTitles, const QString& newText) const
{
    const QStringList newTitles = files::splitLines(newText);
    const QList<int> origin = followEntries(oldTitles, newTitles);
    // A list left as it was is not written at all, nor are its slots.
    const std::optional<QByteArray> oldList = readIfPresent(listFile_);
    if (newTitles == oldTitles && oldList && files::listEntries(*oldList) == newTitles) return origin;

    // Everything that moves is read before anything is staged.
    const int oldSlots = std::min<int>(int(oldTitles.size()), slotCount);
    const int newSlots = std::min<int>(int(newTitles.size()), slotCount);
    std::vector<std::vector<std::optional<QByteArray>>> carried(newSlots);
    for (int p = 0; p < newSlots; ++p) {
        const int from = origin[p];
        if (from == p) continue;
        auto& fields = carried[p];
        for (int f = 0; f < fieldCount(); ++f) {
            if (from >= 0 && from < slotCount) fields.push_back(readIfPresent(*slotFile(f, from)));
            else if (f == 0) fields.push_back(plainBytes(newTitles[p])); // a new entry: its title, empty fields
            else fields.push_back(QByteArray());
        }
    }

    for (int p = 0; p < newSlots; ++p) {
        if (origin[p] == p) continue;
        for (int f = 0; f < fieldCount(); ++f) {
            const std::optional<QByteArray>& bytes = carried[p][f];
            if (bytes) batch.write(*slotFile(f, p), *bytes);
            else batch.remove(*slotFile(f, p));
        }
    }
    for (int p = newSlots; p < oldSlots; ++p)
        for (int f = 0; f < fieldCount(); ++f) batch.remove(*slotFile(f, p));
    batch.write(listFile_, listBytesKeeping(oldList.value_or(QByteArray()), newText));
    return origin;
}

void UserList::stageClear(StagedWrites& batch, int oldCount) const
{
    for (int p = 0; p < std::min(oldCount, slotCount); ++p)
        for (int f = 0; f < fieldCount(); ++f) batch.remove(*slotFile(f, p));
    batch.write(listFile_, QByteArray());
}

QStringList recoverStores()
{
    std::vector<UserList> stores{UserList::favourites()};
    for (int c = 1; c <= 8; ++c) stores.push_back(UserList::works(c));
    // The journals first: the staged files they name are ours too, and still wanted. A journal
    // that could not be carried out all the way keeps its store's staged files for the next try.
    QStringList finished, folders, messages;
    for (const UserList& store : stores) {
        const QString journal = store.journalFile();
        if (!finished.contains(journal)) {
            const QString message = finishedChangeMessage(journal, finishChange(journal));
            if (!message.isEmpty()) messages << message;
            finished << journal;
        }
        if (files::exists(journal)) continue;
        for (const QString& folder : store.folders())
            if (!folders.contains(folder)) folders << folder;
    }
    for (const QString& folder : folders) files::removeSaveLeftovers(folder);
    return messages;
}

// ----- entries that follow their lines ------------------------------------------------------

QList<int> followEntries(const QStringList& before, const QStringList& after)
{
    const int n = int(before.size()), m = int(after.size());
    QList<int> origin(m, -1);
    QList<bool> taken(n, false);

    // Unchanged lines: a longest common subsequence.
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            lcs[i][j] = before[i] == after[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    for (int i = 0, j = 0; i < n && j < m;) {
        if (before[i] == after[j]) {
            origin[j] = i;
            taken[i] = true;
            ++i, ++j;
        } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }

    const QList<int> anchors = origin; // the kept lines bound the gaps below

    // Moved lines: the first free entry of the same title.
    for (int j = 0; j < m; ++j) {
        if (origin[j] >= 0) continue;
        for (int i = 0; i < n; ++i) {
            if (!taken[i] && before[i] == after[j]) {
                origin[j] = i;
                taken[i] = true;
                break;
            }
        }
    }

    // Changed titles: between two kept lines, free entries and new lines pair in order.
    int low = 0;
    for (int j = 0; j < m;) {
        if (anchors[j] >= 0) {
            low = anchors[j] + 1;
            ++j;
            continue;
        }
        int k = j;
        while (k < m && anchors[k] < 0) ++k;
        const int high = k < m ? anchors[k] : n;
        int i = low;
        for (int t = j; t < k; ++t) {
            if (origin[t] >= 0) continue;
            while (i < high && taken[i]) ++i;
            if (i >= high) break;
            origin[t] = i;
            taken[i] = true;
        }
        j = k;
    }
    return origin;
}

namespace {

// The lines of list-file bytes, split where the text splits (CR LF, CR, LF); in code page 936
// neither byte occurs inside a character.
QList<QByteArray> byteLines(const QByteArray& bytes)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        out << bytes.mid(start, i - start);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) out << bytes.mid(start);
    return out;
}

} // namespace

QByteArray listBytesKeeping(const QByteArray& oldBytes, const QString& text)
{
    // Each old line under the text it reads as, in file order.
    QHash<QString, QList<QByteArray>> kept;
    for (const QByteArray& line : byteLines(oldBytes)) kept[files::lineText(line)] << line;

    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    const QStringList lines = t.split('\n');
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        auto found = kept.find(line);
        if (found != kept.end() && !found->isEmpty()) out += found->takeFirst();
        else out += cp936::encode(line);
        if (i + 1 < lines.size()) out += "\r\n";
    }
    return out;
}

QString oneLineTitle(const QString& title)
{
    QString t = title;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace('\r', ' ');
    t.replace('\n', ' ');
    t.replace(QChar::LineSeparator, ' ');
    t.replace(QChar::ParagraphSeparator, ' ');
    return t;
}

QString plainText(const QByteArray& bytes)
{
    QString t = cp936::decode(bytes);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    return t;
}

QByteArray plainBytes(const QString& text) { return files::crlfText(text); }

} // namespace userlists
