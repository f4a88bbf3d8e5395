#include "common/inifile.h"

#include "common/codec.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"

#include "common/file_stamp.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

QString trimmedBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.mid(b, e - b);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A section header line "[name]" gives name; anything else gives a null string.
QString sectionOf(const QString& line)
{
    const QString t = trimmedBlanks(line);
    if (!t.startsWith('[')) return QString();
    const qsizetype close = t.indexOf(']');
    return close < 0 ? t.mid(1) : t.mid(1, close - 1);
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Whether the bytes are lines that each end with CR LF: written back, they need no change.
bool everyLineEndsWithCrlf(QByteArrayView b)
{
    if (b.isEmpty()) return true;
    if (!b.endsWith("\r\n") || b.front() == '\n') return false;
    const char* d = b.data();
    qsizetype odd = 0; // a CR without its LF, or an LF without its CR
    for (qsizetype i = 0; i + 1 < b.size(); ++i) odd += (d[i] == '\r') != (d[i + 1] == '\n');
    return odd == 0;
}

// Where the line that begins at `start` ends: its CR or LF, or the end of the bytes.
qsizetype lineEndOf(const char* d, qsizetype start, qsizetype n)
{
    const auto* lf = static_cast<const char*>(std::memchr(d + start, '\n', size_t(n - start)));
    const qsizetype lfAt = lf ? lf - d : n;
    const auto* cr = static_cast<const char*>(std::memchr(d + start, '\r', size_t(lfAt - start)));
    return cr ? cr - d : lfAt;
}

bool keyLine(const QString& line, QString* key, QString* value)
{
    const QString t = trimmedBlanks(line);
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('[')) return false;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0) return false;
    *key = trimmedBlanks(t.left(eq));
    if (value) *value = t.mid(eq + 1);
    return true;
}

// A piece of the file as whole lines, each ended by CR LF: a line ends at CR LF, CR or LF
// (a final line end adds no line), and the bytes of the lines are kept as they are, also
// where they are no code page 936 text.
QByteArray lineBytes(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8 + 2);
    const char* d = bytes.data();
    const qsizetype n = bytes.size();
    for (qsizetype start = 0; start < n;) {
        const qsizetype end = lineEndOf(d, start, n);
        out.append(d + start, end - start);
        out += "\r\n";
        start = end + ((end + 1 < n && d[end] == '\r' && d[end + 1] == '\n') ? 2 : 1);
    }
    return out;
}

// A section's name as the index holds it (lower case), from its header line. A header of
// plain ASCII, as the program's own and nearly every other one are, is read without decoding.
QString sectionKey(QByteArrayView header)
{
    if (!isAscii(header)) {
        return sectionOf(cp936::decode(header)).toLower();
    }
    qsizetype b = 0, e = header.size();
    while (b < e && (header[b] == ' ' || header[b] == '\t')) ++b;
    while (e > b && (header[e - 1] == ' ' || header[e - 1] == '\t')) --e;
    const QByteArrayView t = header.sliced(b, e - b).sliced(1); // after the '['
    const qsizetype close = t.indexOf(']');
    QByteArray name = (close < 0 ? t : t.first(close)).toByteArray();
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return QString::fromLatin1(name);
}

} // namespace

// Line ends and a section's '[' at the start of a line are found in the bytes themselves: in
// code page 936 no byte of a two-byte character is CR or LF, and a '[' that only blanks
// follow a line end to is never the second byte of one. Only the '['s are looked at: the
// lines between headers cost nothing until a step asks for their section.
IniFile::Document::Document(const QByteArray& bytes) : bytes_(bytes)
{
    const char* d = bytes_.constData();
    const qsizetype n = bytes_.size();
    preambleEnd_ = n;
    for (qsizetype at = 0; at < n;) {
        const auto* open = static_cast<const char*>(std::memchr(d + at, '[', size_t(n - at)));
        if (!open) break;
        const qsizetype bracket = open - d;
        at = bracket + 1;
        qsizetype start = bracket;
        while (start > 0 && (d[start - 1] == ' ' || d[start - 1] == '\t')) --start;
        if (start > 0 && d[start - 1] != '\n' && d[start - 1] != '\r') continue; // inside a line
        const qsizetype lineEnd = lineEndOf(d, bracket, n);
        at = lineEnd;
        if (sections_.isEmpty()) preambleEnd_ = start;
        else sections_.back().end = start;
        sections_.push_back(Section{start, n});
        // only the first section of a name counts
        const QString name = sectionKey(QByteArrayView(d + start, lineEnd - start));
        if (!firstSection_.contains(name)) firstSection_.insert(name, sections_.size() - 1);
    }
}

const IniFile::Document::Lines& IniFile::Document::load(qsizetype section) const
{
    const auto found = loaded_.constFind(section);
    if (found != loaded_.constEnd()) return found.value();
    const Section& s = sections_[section];
    Lines l;
    l.lines = files::splitLines(cp936::decode(bytes_.mid(s.begin, s.end - s.begin)));
    // in a section, the first key of a name counts
    for (qsizetype i = l.lines.size() - 1; i >= 1; --i) {
        QString k;
        if (keyLine(l.lines[i], &k, nullptr)) l.keys.insert(k.toLower(), i);
        if (l.lastContent == 0 && !trimmedBlanks(l.lines[i]).isEmpty()) l.lastContent = i;
    }
    return loaded_.insert(section, std::move(l)).value();
}

bool IniFile::Document::lookup(const QString& section, const QString& key, QString* value) const
{
    const auto s = firstSection_.constFind(section.toLower());
    if (s == firstSection_.constEnd()) return false;
    const Lines& sec = load(s.value());
    const auto k = sec.keys.constFind(key.toLower());
    if (k == sec.keys.constEnd()) return false;
    QString name;
    return keyLine(sec.lines[k.value()], &name, value);
}

bool IniFile::Document::set(const QString& section, const QString& key, const QString& line)
{
    const auto s = firstSection_.constFind(section.toLower());
    if (s == firstSection_.constEnd()) {
        sections_.push_back(Section{bytes_.size(), bytes_.size(), true});
        loaded_.insert(sections_.size() - 1, Lines{{'[' + section + ']', key + '=' + line}, {{key.toLower(), 1}}, 1});
        firstSection_.insert(section.toLower(), sections_.size() - 1);
        return true;
    }
    load(s.value());
    Lines& sec = loaded_[s.value()];
    const auto k = sec.keys.constFind(key.toLower());
    if (k != sec.keys.constEnd()) {
        QString name;
        keyLine(sec.lines[k.value()], &name, nullptr);
        const QString written = name + '=' + line; // the key keeps its spelling
        if (sec.lines[k.value()] == written) return false;
        sec.lines[k.value()] = written;
        sections_[s.value()].edited = true;
        return true;
    }
    // a new key goes after the section's last line that is not blank; only blank lines,
    // which the index does not hold, move down
    const qsizetype at = sec.lastContent + 1;
    sec.lines.insert(at, key + '=' + line);
    sec.keys.insert(key.toLower(), at);
    sec.lastContent = at;
    sections_[s.value()].edited = true;
    return true;
}

// What no step changed goes back as it was read, each run of such sections in one piece.
QList<QByteArray> IniFile::Document::pieces() const
{
    if (!crlf_) crlf_ = everyLineEndsWithCrlf(bytes_);
    QList<QByteArray> out;
    qsizetype runBegin = 0, runEnd = preambleEnd_; // bytes of bytes_ that go back as read
    const auto flush = [&] {
        if (runEnd == runBegin) return;
        const QByteArrayView run(bytes_.constData() + runBegin, runEnd - runBegin);
        out << (*crlf_ ? QByteArray::fromRawData(run.data(), run.size()) : lineBytes(run));
    };
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (!s.edited && s.begin == runEnd) {
            runEnd = s.end;
            continue;
        }
        flush();
        if (s.edited) {
            out << files::listBytes(loaded_.value(i).lines);
            runBegin = runEnd = s.end;
        } else {
            runBegin = s.begin;
            runEnd = s.end;
        }
    }
    flush();
    return out;
}

IniFile::IniFile(const QString& realPath, const QString& shownPath)
    : path_(realPath), shown_(shownPath.isEmpty() ? realPath : shownPath) {}

QString IniFile::currentPath() const { return paths::resolve(path_); }

namespace {

// The copies of settings files this process last read or wrote, newest first, each with the
// stamp of the file it was read from or written to.
struct SharedCopy {
    QString path;
    filestamp::Stamp stamp;
    IniFile::Document document;
    // The file was written within the time its file system may leave its time unchanged by a
    // change (2 s on the coarsest): a change made in that time after this copy was taken would
    // keep the stamp, so the copy is not trusted and the next read reads the file again.
    bool suspect = false;
};

constexpr std::size_t kSharedFiles = 4;

std::vector<SharedCopy>& sharedCopies()
{
    static std::vector<SharedCopy> copies;
    return copies;
}

void share(const QString& path, const filestamp::Stamp& stamp, const IniFile::Document& document)
{
    std::vector<SharedCopy>& copies = sharedCopies();
    std::erase_if(copies, [&](const SharedCopy& c) {
        return c.path == path || (c.stamp.device == stamp.device && c.stamp.inode == stamp.inode);
    });
    if (!stamp.exists) return;
    copies.insert(copies.begin(), SharedCopy{path, stamp, document, filestamp::tooRecentToTrust(stamp.modifiedNs)});
    if (copies.size() > kSharedFiles) copies.pop_back();
}

// A buffer for a large file is faulted in at once, in large pages where the system gives
// them, before the read fills it: page by page, faulting 20 MB in costs many times the copy
// itself (most of all in a virtual machine).
void prepareForRead(QByteArray& bytes)
{
    constexpr qsizetype kLarge = 4 << 20;
    if (bytes.size() < kLarge) return;
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(bytes.data()) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(bytes.data()) + uintptr_t(bytes.size())) & ~(page - 1);
    if (end <= begin) return;
    // advice only: a kernel that does not know it reads the file as before
    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

// The file's bytes and the stamp of what was read (taken before reading: a change made while
// it is read gives the file a later stamp).
QByteArray readStamped(const QString& path, filestamp::Stamp* stamp)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    *stamp = filestamp::ofOpen(fd);
    QByteArray bytes;
    bytes.resize(qsizetype(std::max<qint64>(stamp->size, 0)) + 1); // one byte more: its end is seen without growing
    prepareForRead(bytes);
    files::readToEnd(fd, bytes);
    ::close(fd);
    return bytes;
}

} // namespace

IniFile::Document IniFile::document() const
{
    if (step_) return step_->document;
    const QString path = currentPath();
    const filestamp::Stamp now = filestamp::ofReal(path);
    if (!now.exists) return Document();
    for (const SharedCopy& c : sharedCopies())
        if (!c.suspect && c.stamp == now) return c.document;
    filestamp::Stamp read;
    Document d(readStamped(path, &read));
    share(path, read, d);
    return d;
}

void IniFile::store(const Document& document)
{
    // A file with NUL bytes is no settings file this program or a text editor wrote (a
    // UTF-16 file, a binary one): its lines cannot be told apart, so it is left whole.
    if (document.holdsNul()) throw FileError::unableToWrite(shown_);
    const QString path = currentPath();
    filestamp::Stamp written;
    if (files::replaceFile(path, document.pieces(), &written) != files::Replaced::whole)
        throw FileError::unableToWrite(shown_);
    share(path, written, document);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    QString v;
    const bool found = step_ ? step_->document.lookup(section, key, &v) : document().lookup(section, key, &v);
    if (!found) return def;
    v = trimmedBlanks(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    // the profile functions hand back at most 2047 bytes (a character takes at most four)
    if (v.size() * 4 > 2047) {
        const QByteArray bytes = cp936::encode(v);
        if (bytes.size() > 2047) v = cp936::decode(bytes.left(2047));
    }
    return v;
}

int IniFile::parseInteger(const QString& text, int def)
{
    QString t = trimmedBlanks(text);
    if (t.size() > 2 && (t.startsWith("0x") || t.startsWith("0X"))) t = '$' + t.mid(2);
    bool ok = false;
    qlonglong n = 0;
    if (t.startsWith('$')) {
        const QString digits = t.mid(1);
        if (digits.isEmpty()) return def;
        for (QChar c : digits)
            if (!isxdigit(c.toLatin1())) return def;
        n = digits.toLongLong(&ok, 16);
        if (!ok || n > 0xFFFFFFFFLL) return def;
        return static_cast<int>(static_cast<quint32>(n));
    }
    if (t.isEmpty()) return def;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) continue;
        if (i == 0 && (c == '-' || c == '+') && t.size() > 1) continue;
        return def;
    }
    n = t.toLongLong(&ok, 10);
    if (!ok || n < INT_MIN || n > INT_MAX) return def;
    return static_cast<int>(n);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    return parseInteger(readString(section, key, QString()), def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

int IniFile::read(const IniKey<int>& k) const { return readInteger(k.sectionName(), k.keyName(), k.byDefault); }

bool IniFile::read(const IniKey<bool>& k) const { return readBool(k.sectionName(), k.keyName(), k.byDefault); }

QString IniFile::read(const IniKey<QString>& k) const { return readString(k.sectionName(), k.keyName(), k.byDefault); }

IniStep IniFile::edit() { return IniStep(*this); }

void IniStep::writeString(const QString& section, const QString& key, const QString& value)
{
    // A value is one line; what follows a line break would read back as keys of its own.
    if (copy_.document.set(section, key, files::splitLines(value).value(0))) copy_.changed = true;
}

void IniStep::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniStep::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniStep::write(const IniKey<int>& k, int value) { writeInteger(k.sectionName(), k.keyName(), value); }

void IniStep::write(const IniKey<bool>& k, bool value) { writeBool(k.sectionName(), k.keyName(), value); }

void IniStep::write(const IniKey<QString>& k, const QString& value) { writeString(k.sectionName(), k.keyName(), value); }

IniStep::IniStep(IniFile& file) : file_(file), outer_(file.step_)
{
    copy_.document = file.document();
    file_.step_ = &copy_;
}

IniStep::~IniStep() { file_.step_ = outer_; }

void IniStep::commit()
{
    if (!copy_.changed) return;
    if (outer_) {
        outer_->document = copy_.document;
        outer_->changed = true;
    } else {
        file_.store(copy_.document);
    }
    copy_.changed = false;
}
