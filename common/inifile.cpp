#include "common/inifile.h"

#include "common/codec.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"

#include <QFile>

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

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A piece of the file as whole lines in code page 936, each ended by CR LF. Bytes whose lines
// all end so already are taken as they are.
QByteArray lineBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return {};
    const qsizetype crlf = bytes.count("\r\n");
    if (bytes.endsWith("\r\n") && bytes.count('\r') == crlf && bytes.count('\n') == crlf) return bytes.toByteArray();
    return files::listBytes(files::splitLines(cp936::decode(bytes.toByteArray())));
}

} // namespace

// Line ends and a section's '[' at the start of a line are found in the bytes themselves: in
// code page 936 no byte of a two-byte character is CR or LF, and a line's first character
// is never the second byte of one.
IniFile::Document::Document(const QByteArray& bytes) : bytes_(bytes)
{
    const char* d = bytes_.constData();
    const qsizetype n = bytes_.size();
    preambleEnd_ = n;
    for (qsizetype start = 0; start < n;) {
        qsizetype i = start;
        while (i < n && (d[i] == ' ' || d[i] == '\t')) ++i;
        qsizetype next = start;
        while (next < n && d[next] != '\n' && d[next] != '\r') ++next;
        const qsizetype lineEnd = next;
        if (next < n) next += (d[next] == '\r' && next + 1 < n && d[next + 1] == '\n') ? 2 : 1;
        if (i < n && d[i] == '[') {
            if (sections_.isEmpty()) preambleEnd_ = start;
            else sections_.back().end = start;
            sections_.push_back(Section{start, n, std::nullopt});
            // only the first section of a name counts
            const QString name = sectionOf(cp936::decode(bytes_.mid(start, lineEnd - start))).toLower();
            if (!firstSection_.contains(name)) firstSection_.insert(name, sections_.size() - 1);
        }
        start = next;
    }
}

const IniFile::Document::Lines& IniFile::Document::load(const Section& s) const
{
    if (s.loaded) return *s.loaded;
    Lines& l = s.loaded.emplace();
    l.lines = files::splitLines(cp936::decode(bytes_.mid(s.begin, s.end - s.begin)));
    // in a section, the first key of a name counts
    for (qsizetype i = l.lines.size() - 1; i >= 1; --i) {
        QString k;
        if (keyLine(l.lines[i], &k, nullptr)) l.keys.insert(k.toLower(), i);
        if (l.lastContent == 0 && !trimmedBlanks(l.lines[i]).isEmpty()) l.lastContent = i;
    }
    return l;
}

bool IniFile::Document::lookup(const QString& section, const QString& key, QString* value) const
{
    const auto s = firstSection_.constFind(section.toLower());
    if (s == firstSection_.constEnd()) return false;
    const Lines& sec = load(sections_[s.value()]);
    const auto k = sec.keys.constFind(key.toLower());
    if (k == sec.keys.constEnd()) return false;
    QString name;
    return keyLine(sec.lines[k.value()], &name, value);
}

bool IniFile::Document::set(const QString& section, const QString& key, const QString& line)
{
    const auto s = firstSection_.constFind(section.toLower());
    if (s == firstSection_.constEnd()) {
        Section added{bytes_.size(), bytes_.size(), Lines{{'[' + section + ']', key + '=' + line}, {{key.toLower(), 1}}, 1}};
        sections_.push_back(std::move(added));
        firstSection_.insert(section.toLower(), sections_.size() - 1);
        return true;
    }
    load(sections_[s.value()]);
    Lines& sec = *sections_[s.value()].loaded;
    const auto k = sec.keys.constFind(key.toLower());
    if (k != sec.keys.constEnd()) {
        QString name;
        keyLine(sec.lines[k.value()], &name, nullptr);
        const QString written = name + '=' + line; // the key keeps its spelling
        if (sec.lines[k.value()] == written) return false;
        sec.lines[k.value()] = written;
        return true;
    }
    // a new key goes after the section's last line that is not blank; only blank lines,
    // which the index does not hold, move down
    const qsizetype at = sec.lastContent + 1;
    sec.lines.insert(at, key + '=' + line);
    sec.keys.insert(key.toLower(), at);
    sec.lastContent = at;
    return true;
}

QStringList IniFile::Document::lines() const
{
    const auto linesOf = [this](qsizetype begin, qsizetype end) {
        return files::splitLines(cp936::decode(bytes_.mid(begin, end - begin)));
    };
    QStringList out = linesOf(0, preambleEnd_);
    for (const Section& s : sections_) out += s.loaded ? s.loaded->lines : linesOf(s.begin, s.end);
    return out;
}

QByteArray IniFile::Document::bytes() const
{
    QByteArray out = lineBytes(QByteArrayView(bytes_.constData(), preambleEnd_));
    for (const Section& s : sections_)
        out += s.loaded ? files::listBytes(s.loaded->lines) : lineBytes(QByteArrayView(bytes_.constData() + s.begin, s.end - s.begin));
    return out;
}

IniFile::IniFile(const QString& realPath, const QString& shownPath)
    : path_(realPath), shown_(shownPath.isEmpty() ? realPath : shownPath) {}

QString IniFile::currentPath() const { return paths::resolve(path_); }

IniFile::Document IniFile::document() const { return step_ ? step_->document : Document(readBytes(currentPath())); }

void IniFile::store(const Document& document)
{
    if (files::replaceFile(currentPath(), document.bytes()) != files::Replaced::whole)
        throw FileError::unableToWrite(shown_);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    QString v;
    const bool found = step_ ? step_->document.lookup(section, key, &v) : document().lookup(section, key, &v);
    if (!found) return def;
    v = trimmedBlanks(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    // the profile functions hand back at most 2047 bytes
    QByteArray bytes = cp936::encode(v);
    if (bytes.size() > 2047) v = cp936::decode(bytes.left(2047));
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

int IniFile::read(const IniKey<int>& k) const
{
    return readInteger(QString::fromUtf8(k.section), QString::fromUtf8(k.key), k.byDefault);
}

bool IniFile::read(const IniKey<bool>& k) const
{
    return readBool(QString::fromUtf8(k.section), QString::fromUtf8(k.key), k.byDefault);
}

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

void IniStep::write(const IniKey<int>& k, int value)
{
    writeInteger(QString::fromUtf8(k.section), QString::fromUtf8(k.key), value);
}

void IniStep::write(const IniKey<bool>& k, bool value)
{
    writeBool(QString::fromUtf8(k.section), QString::fromUtf8(k.key), value);
}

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
