#pragma once
#include <QString>

// A settings file with the semantics of the Windows profile functions: sections and keys
// match without regard to case, every read goes to the file with a default, every write
// goes straight to the file (atomically). The file is code page 936.
class IniFile {
public:
    // `realPath` is a file-system path; `shownPath` is how failures name it.
    explicit IniFile(const QString& realPath, const QString& shownPath = QString());

    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    // Fails with "Unable to write to %s". A value is one line: only its first line is written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    QString fileName() const { return path_; }

    // Integer text as the profile functions read it; nullopt-like: returns `def` on garbage.
    static int parseInteger(const QString& text, int def);

private:
    // The file as it is spelled on disk now ("Tcini.ini" and "tcini.ini" are one file).
    QString currentPath() const;
    bool lookup(const QString& section, const QString& key, QString* value) const;
    QString path_;
    QString shown_;
};
