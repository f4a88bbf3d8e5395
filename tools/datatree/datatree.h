#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// How a shipped document sets its text: all of it alike, or as a metre chart, whose pattern
// marks (○ ● ◎ ⊙ △ ▲) stand larger than the text around them.
enum class DocumentLook { Text, PatternLines };

// Writes the shipped working folder. Reference data (catalogues, documents) is rewritten
// whenever it differs; files the user owns (drafts, state files, stores) are only seeded
// when missing and never overwritten.
class DataTree {
public:
    DataTree(const QString& distDir, const QString& contentDir);

    void writeShipped(const QString& programPath, const QByteArray& bytes);
    void seedUserFile(const QString& programPath, const QByteArray& bytes);
    void makeFolder(const QString& programPath);

    // Catalogue file: code page 936, each line followed by CR LF.
    void writeCatalogue(const QString& programPath, const QStringList& lines);

    // A shipped RTF document. Its text comes from content/ at the same path with ".txt"
    // in place of its extension (UTF-8, blank line between paragraphs is kept as written);
    // without such a source the document is `placeholder`.
    void writeDocument(const QString& programPath, const QString& placeholder, DocumentLook look = DocumentLook::Text);

    // The UTF-8 text of content/<path>, or a null string when there is none.
    QString content(const QString& relativePath) const;

    QString realPath(const QString& programPath) const;
    QString contentDir() const { return contentDir_; }
    int filesWritten() const { return written_; }

private:
    QString dist_;
    QString contentDir_;
    int written_ = 0;
};

// RTF bytes of a plain text in the shipped documents' look (宋体, 12 pt; a metre chart's
// pattern marks larger).
QByteArray documentRtf(const QString& text, DocumentLook look = DocumentLook::Text);

// The parts of the tree, one per subsystem.
void writeShellFiles(DataTree& tree);
void writePatternBooks(DataTree& tree);
void writeImperialBook(DataTree& tree);
void writeRhymeBooks(DataTree& tree);
void writeAssistantFiles(DataTree& tree);
void writeAppreciationCollections(DataTree& tree);
void writeAuthorsCollections(DataTree& tree);
void writeReadingLibrary(DataTree& tree);
void writeLicences(DataTree& tree);
// The UI state files, once every document they start with is written.
void writeFirstStartState(DataTree& tree);
