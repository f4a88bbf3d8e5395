#include "common/user_lists.h"

#include "common/codec.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace userlists {

std::optional<QString> slotNumber(int position)
{
    if (position < 0 || position >= slotCount) return std::nullopt;
    return QStringLiteral("%1").arg(position + 1, 2, 10, QChar('0'));
}

// ----- staged writes ------------------------------------------------------------------------

namespace {

QString stagedName(const QString& programPath) { return programPath + QStringLiteral(".staged"); }

// A removal needs a folder in which names may change.
void checkRemovable(const QString& programPath)
{
    const QFileInfo target(paths::resolve(programPath));
    if (!target.exists()) return;
    const QFileInfo folder(target.absolutePath());
    if (!folder.isWritable() || !(folder.permissions() & QFileDevice::WriteOwner))
        throw FileError::cannotCreate(programPath);
}

} // namespace

StagedWrites::~StagedWrites()
{
    for (const Staged& s : writes_) QFile::remove(paths::resolve(s.stagedPath));
}

void StagedWrites::write(const QString& programPath, const QByteArray& bytes)
{
    // The target's own rules first: a read-only file stays as it is.
    const QFileInfo target(paths::resolve(programPath));
    if (target.exists() && (!target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner)))
        throw FileError::cannotCreate(programPath);
    const QString staged = stagedName(programPath);
    switch (files::replaceFile(paths::resolve(staged), bytes)) {
    case files::Replaced::whole:
        break;
    case files::Replaced::notCreated:
        throw FileError::cannotCreate(programPath);
    case files::Replaced::notWritten:
        throw FileError::unableToWrite(programPath);
    }
    removals_.removeAll(programPath);
    for (const Staged& s : writes_)
        if (s.programPath == programPath) return;
    writes_.push_back({programPath, staged});
}

void StagedWrites::remove(const QString& programPath)
{
    checkRemovable(programPath);
    for (auto it = writes_.begin(); it != writes_.end(); ++it) {
        if (it->programPath == programPath) {
            QFile::remove(paths::resolve(it->stagedPath));
            writes_.erase(it);
            break;
        }
    }
    if (!removals_.contains(programPath)) removals_ << programPath;
}

void StagedWrites::commit()
{
    std::vector<Staged> pending;
    pending.swap(writes_);
    for (const Staged& s : pending) {
        const QString from = paths::resolve(s.stagedPath);
        const QString to = paths::resolve(s.programPath);
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
            QFile::remove(from);
            throw FileError::cannotCreate(s.programPath);
        }
    }
    const QStringList removals = removals_;
    removals_.clear();
    for (const QString& p : removals) {
        const QString real = paths::resolve(p);
        if (QFileInfo::exists(real) && !QFile::remove(real)) throw FileError::cannotCreate(p);
    }
}

// ----- the lists ----------------------------------------------------------------------------

UserList UserList::works(int category)
{
    const QString folder = QStringLiteral("data\\作品\\%1\\").arg(category);
    return UserList(QStringLiteral("data\\作品\\zuopin%1.dat").arg(category),
                    {{folder + QStringLiteral("标题"), QStringLiteral(".rtf"), false},
                     {folder + QStringLiteral("内容"), QStringLiteral(".rtf"), true}});
}

UserList UserList::favourites()
{
    return UserList(QStringLiteral("data\\收藏\\shoucang.dat"),
                    {{QStringLiteral("data\\收藏\\标题"), QStringLiteral(".txt"), false},
                     {QStringLiteral("data\\收藏\\例句"), QStringLiteral(".txt"), false},
                     {QStringLiteral("data\\收藏\\格律"), QStringLiteral(".txt"), true}});
}

QString UserList::listFile() const { return listFile_; }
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

QList<int> UserList::stageEdit(StagedWrites& batch, const QStringList& oldTitles, const QString& newText) const
{
    const QStringList newTitles = files::splitLines(newText);
    const QList<int> origin = followEntries(oldTitles, newTitles);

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
    batch.write(listFile_, files::crlfText(newText));
    return origin;
}

void UserList::stageClear(StagedWrites& batch, int oldCount) const
{
    for (int p = 0; p < std::min(oldCount, slotCount); ++p)
        for (int f = 0; f < fieldCount(); ++f) batch.remove(*slotFile(f, p));
    batch.write(listFile_, QByteArray());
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
