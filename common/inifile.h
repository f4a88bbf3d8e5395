#pragma once
#include <QString>
#include <QStringList>

// A settings file with the semantics of the Windows profile functions: sections and keys
// match without regard to case, the first of two same-named sections is the section, every
// read goes to the file with a default, every write goes straight to the file (atomically).
// The file is code page 936. A read-only file is never overwritten.
//
// Within an IniStep the file is read once, reads and writes go to that copy, and commit()
// writes it back in one atomic rewrite: the steps of a window's life (start-up, exit) touch
// the file once each, and a failure leaves the whole old file.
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
    friend class IniStep;
    QStringList lines() const;
    void store(const QStringList& lines);
    // The file as it is spelled on disk now ("Tcini.ini" and "tcini.ini" are one file).
    QString currentPath() const;
    bool lookup(const QString& section, const QString& key, QString* value) const;
    QString path_;
    QString shown_;
    struct Copy {
        QStringList lines;
        bool changed = false;
    };
    Copy* step_ = nullptr; // the copy of the open step, if any
};

// One step of a window's life on a settings file: the file is read when the step begins;
// until it ends the file's reads and writes go to that copy. commit() writes the copy back
// once, atomically, when a write changed it; a step that ends without commit() writes nothing.
class IniStep {
public:
    explicit IniStep(IniFile& file);
    ~IniStep();
    IniStep(const IniStep&) = delete;
    IniStep& operator=(const IniStep&) = delete;
    // Fails with "Unable to write to %s", leaving the old file whole.
    void commit();

private:
    IniFile& file_;
    IniFile::Copy copy_;
    IniFile::Copy* outer_;
};
