#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class IniStep;

// A key of a settings file with its default, declared once in its window's table and read
// and written through that declaration: a flag ("1"/"0") for bool, decimal text for int, one
// line of text for QString. Section and key are UTF-8; a key of a numbered family ("font1",
// "font2" …) gives the family's name and its number.
template <class T>
struct IniKey {
    const char* section;
    const char* key;
    T byDefault;
    int number = -1; // appended to `key` when 0 or more

    QString sectionName() const { return QString::fromUtf8(section); }
    QString keyName() const
    {
        const QString name = QString::fromUtf8(key);
        return number < 0 ? name : name + QString::number(number);
    }
};

// A settings file with the semantics of the Windows profile functions: sections and keys
// match without regard to case, the first of two same-named sections is the section, every
// read outside a step goes to the file with a default. The file is code page 936. A
// read-only file is never overwritten.
//
// Writes go through an edit step only (`auto edit = ini.edit(); edit.write…; edit.commit();`):
// the file is read once when the step begins, reads and writes go to that copy, and commit()
// writes it back in one atomic rewrite, so the steps of a window's life (start-up, exit) touch
// the file once each, and a failure leaves the whole old file.
//
// The windows of one process share what was read of a file: a read (a step's begin or a read
// outside a step) takes the copy last read or written by this process while the file on disk
// is still that one (same identity, size and time), and reads the file again otherwise, so a
// change another program (an editor, another copy) made in between is seen, and so is every
// write of this process.
class IniFile {
public:
    // `realPath` is a file-system path; `shownPath` is how failures name it.
    explicit IniFile(const QString& realPath, const QString& shownPath = QString());

    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    int read(const IniKey<int>& k) const;
    bool read(const IniKey<bool>& k) const;
    QString read(const IniKey<QString>& k) const;
    // False when the file lacks the key or holds it empty.
    template <class T>
    bool holds(const IniKey<T>& k) const { return !readString(k.sectionName(), k.keyName(), QString()).isEmpty(); }

    // Begins a step of reads and writes on one copy of the file (see IniStep).
    IniStep edit();

    QString fileName() const { return path_; }

    // Integer text as the profile functions read it; nullopt-like: returns `def` on garbage.
    static int parseInteger(const QString& text, int def);

    // The file's bytes with an index of its sections (the first section of each name); a
    // section is decoded, split into lines and its keys indexed (the first key of each name)
    // when a read or write first asks for it, so a large file costs one pass over its bytes,
    // and what no step touches goes back as it was read.
    class Document {
    public:
        explicit Document(const QByteArray& bytes = QByteArray());
        bool lookup(const QString& section, const QString& key, QString* value) const;
        // False when the key already holds exactly that line: nothing changed.
        bool set(const QString& section, const QString& key, const QString& line);
        // The lines in code page 936, each ended by CR LF, in pieces that together are the
        // file: what no step changed is a piece of the bytes read (valid while the document is).
        QList<QByteArray> pieces() const;
        QByteArray bytes() const { return pieces().join(); }
        bool holdsNul() const { return bytes_.contains('\0'); } // the bytes read

    private:
        struct Lines {
            QStringList lines;                  // the header line first
            QHash<QString, qsizetype> keys;     // lower-case key -> its first line
            qsizetype lastContent = 0;          // the last line that is not blank
        };
        struct Section {
            qsizetype begin = 0;                // its bytes in bytes_, header line first
            qsizetype end = 0;
            bool edited = false;                // a step changed its lines
        };
        const Lines& load(qsizetype section) const;
        QByteArray bytes_;
        qsizetype preambleEnd_ = 0;             // lines before the first section
        mutable std::optional<bool> crlf_;      // every line of bytes_ ends with CR LF (asked on writing)
        QVector<Section> sections_;
        QHash<QString, qsizetype> firstSection_; // lower-case name -> index in sections_
        mutable QHash<qsizetype, Lines> loaded_; // the sections split and indexed, when first used
    };

private:
    friend class IniStep;
    Document document() const;
    void store(const Document& document);
    // The file as it is spelled on disk now ("Tcini.ini" and "tcini.ini" are one file).
    QString currentPath() const;
    QString path_;
    QString shown_;
    struct Copy {
        Document document;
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

    // Writes into the step's copy. A value is one line: only its first line is written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void write(const IniKey<int>& k, int value);
    void write(const IniKey<bool>& k, bool value);
    void write(const IniKey<QString>& k, const QString& value);

    // Fails with "Unable to write to %s", leaving the old file whole.
    void commit();

private:
    IniFile& file_;
    IniFile::Copy copy_;
    IniFile::Copy* outer_;
};
