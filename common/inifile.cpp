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

IniFile::IniFile(const QString& realPath, const QString& shownPath)
    : path_(realPath), shown_(shownPath.isEmpty() ? realPath : shownPath) {}

QString IniFile::currentPath() const { return paths::resolve(path_); }

QStringList IniFile::lines() const { return step_ ? step_->lines : readLines(currentPath()); }

void IniFile::store(const QStringList& lines)
{
    if (step_) {
        step_->lines = lines;
        step_->changed = true;
        return;
    }
    if (files::replaceFile(currentPath(), files::listBytes(lines)) != files::Replaced::whole)
        throw FileError::unableToWrite(shown_);
}

bool IniFile::lookup(const QString& section, const QString& key, QString* value) const
{
    bool inSection = false;
    for (const QString& line : lines()) {
        const QString s = sectionOf(line);
        if (!s.isNull()) {
            if (inSection) return false; // only the first section of the name counts
            inSection = sameName(s, section);
            continue;
        }
        QString k, v;
        if (inSection && keyLine(line, &k, &v) && sameName(k, key)) {
            *value = v;
            return true;
        }
    }
    return false;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    QString v;
    if (!lookup(section, key, &v)) return def;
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

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A value is one line; what follows a line break would read back as keys of its own.
    const QString line = files::splitLines(value).value(0);
    QStringList lines = this->lines();
    const QString entry = key + '=' + line;

    qsizetype sectionStart = -1, lastKeyInSection = -1;
    bool inSection = false, replaced = false;
    for (qsizetype i = 0; i < lines.size() && !replaced; ++i) {
        const QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            if (inSection) break; // the first matching section ends here
            inSection = sameName(s, section);
            if (inSection) sectionStart = lastKeyInSection = i;
            continue;
        }
        if (!inSection) continue;
        QString k;
        if (keyLine(lines[i], &k, nullptr)) {
            lastKeyInSection = i;
            if (sameName(k, key)) {
                lines[i] = k + '=' + line;
                replaced = true;
            }
        } else if (!trimmedBlanks(lines[i]).isEmpty()) {
            lastKeyInSection = i;
        }
    }
    if (!replaced) {
        if (sectionStart < 0) {
            lines << '[' + section + ']' << entry;
        } else {
            lines.insert(lastKeyInSection + 1, entry);
        }
    }

    store(lines);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

IniStep::IniStep(IniFile& file) : file_(file), outer_(file.step_)
{
    copy_.lines = file.lines();
    file_.step_ = &copy_;
}

IniStep::~IniStep() { file_.step_ = outer_; }

void IniStep::commit()
{
    if (!copy_.changed) return;
    file_.step_ = outer_;
    try {
        file_.store(copy_.lines);
    } catch (...) {
        file_.step_ = &copy_;
        throw;
    }
    file_.step_ = &copy_;
    copy_.changed = false;
}
