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

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return files::splitLines(cp936::decode(f.readAll()));
}

} // namespace

IniFile::Document::Document(const QStringList& lines)
{
    for (const QString& line : lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) sections_.push_back(Section{{line}, {}, 0});
        else if (sections_.isEmpty()) preamble_ << line;
        else sections_.back().lines << line;
    }
    // only the first section of a name counts, and in it the first key of a name
    for (qsizetype i = sections_.size() - 1; i >= 0; --i) {
        indexSection(sections_[i]);
        firstSection_.insert(sectionOf(sections_[i].lines.front()).toLower(), i);
    }
}

void IniFile::Document::indexSection(Section& s) const
{
    for (qsizetype i = s.lines.size() - 1; i >= 1; --i) {
        QString k;
        if (keyLine(s.lines[i], &k, nullptr)) s.keys.insert(k.toLower(), i);
        if (s.lastContent == 0 && !trimmedBlanks(s.lines[i]).isEmpty()) s.lastContent = i;
    }
}

bool IniFile::Document::lookup(const QString& section, const QString& key, QString* value) const
{
    const auto s = firstSection_.constFind(section.toLower());
    if (s == firstSection_.constEnd()) return false;
    const Section& sec = sections_[s.value()];
    const auto k = sec.keys.constFind(key.toLower());
    if (k == sec.keys.constEnd()) return false;
    QString name;
    return keyLine(sec.lines[k.value()], &name, value);
}

void IniFile::Document::set(const QString& section, const QString& key, const QString& line)
{
    const auto s = firstSection_.constFind(section.toLower());
    if (s == firstSection_.constEnd()) {
        sections_.push_back(Section{{'[' + section + ']', key + '=' + line}, {{key.toLower(), 1}}, 1});
        firstSection_.insert(section.toLower(), sections_.size() - 1);
        return;
    }
    Section& sec = sections_[s.value()];
    const auto k = sec.keys.constFind(key.toLower());
    if (k != sec.keys.constEnd()) {
        QString name;
        keyLine(sec.lines[k.value()], &name, nullptr);
        sec.lines[k.value()] = name + '=' + line; // the key keeps its spelling
        return;
    }
    // a new key goes after the section's last line that is not blank; only blank lines,
    // which the index does not hold, move down
    const qsizetype at = sec.lastContent + 1;
    sec.lines.insert(at, key + '=' + line);
    sec.keys.insert(key.toLower(), at);
    sec.lastContent = at;
}

QStringList IniFile::Document::lines() const
{
    QStringList out = preamble_;
    for (const Section& s : sections_) out += s.lines;
    return out;
}

IniFile::IniFile(const QString& realPath, const QString& shownPath)
    : path_(realPath), shown_(shownPath.isEmpty() ? realPath : shownPath) {}

QString IniFile::currentPath() const { return paths::resolve(path_); }

IniFile::Document IniFile::document() const { return step_ ? step_->document : Document(readLines(currentPath())); }

void IniFile::store(const Document& document)
{
    if (files::replaceFile(currentPath(), files::listBytes(document.lines())) != files::Replaced::whole)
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
    copy_.document.set(section, key, files::splitLines(value).value(0));
    copy_.changed = true;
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
