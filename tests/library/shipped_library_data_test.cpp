// The shipped documents of 诗文鉴赏 and 名家文集, checked over the generated working folder:
// every catalogue line names its row, every row's document is there, and every imported
// text arrives whole, character for character, without empty paragraphs or stray marks.
#include "common/codec.h"
#include "common/files.h"
#include "common/paths.h"
#include "tests/harness/dist_files.h"
#include "library/tables/appreciation.h"
#include "library/tables/collections.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace library;

namespace {

using harness::distBytes;

bool distHas(const QString& programPath)
{
    return QFile::exists(harness::distPath(programPath));
}

QString sourcePath(const QString& relative) { return QStringLiteral(VELMORA_SOURCE) + '/' + relative; }

// The imported texts: program path -> UTF-8 text in content/.
QMap<QString, QString> importedTexts()
{
    QMap<QString, QString> texts;
    const QDir content(sourcePath(QStringLiteral("content")));
    for (const char* folder : {"唐诗鉴赏", "宋词鉴赏", "元曲鉴赏", "名家文集"}) {
        QDirIterator it(content.filePath(QStringLiteral("data/") + QString::fromUtf8(folder)), {"*.txt"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            texts.insert(content.relativeFilePath(path).replace('/', '\\'), QString::fromUtf8(f.readAll()));
        }
    }
    return texts;
}

// What is wrong with one document's text, or an empty string.
QString textFault(const QString& text)
{
    static const QRegularExpression stray(QStringLiteral("[<>{}\\[\\]\\\\`*#|~^$@_=+/\\t\\x{FFFD}]"));
    const QStringList lines = text.split('\n');
    if (!text.endsWith('\n')) return QStringLiteral("no line end after the last line");
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line != line.trimmed()) return QStringLiteral("blanks around line %1").arg(i + 1);
        if (line.isEmpty() && (i == 0 || lines[i - 1].isEmpty() || i + 2 == lines.size()))
            return QStringLiteral("an empty paragraph at line %1").arg(i + 1);
        if (!line.startsWith(QStringLiteral("出处：")) && stray.match(line).hasMatch())
            return QStringLiteral("stray mark in line %1: %2").arg(i + 1).arg(line);
    }
    return QString();
}

} // namespace

TEST(ShippedAppreciationData, CataloguesMatchTheEntryTables)
{
    for (int c = 0; c < kAppreciationCount; ++c) {
        const auto collection = static_cast<Appreciation>(c);
        SCOPED_TRACE(appreciationCaption(collection).toStdString());
        const QByteArray bytes = distBytes(appreciationCatalogue(collection));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "a line end without CR";
        EXPECT_EQ(files::splitLines(cp936::decode(bytes)), appreciationCatalogueLines(collection));
    }
}

TEST(ShippedAppreciationData, EveryRowsDocumentIsThere)
{
    QStringList missing;
    int documents = 0;
    for (int c = 0; c < kAppreciationCount; ++c) {
        const auto collection = static_cast<Appreciation>(c);
        for (int row = 0; row < appreciationRowCount(collection); ++row, ++documents)
            if (!distHas(appreciationDocument(collection, row))) missing << appreciationDocument(collection, row);
    }
    for (const CollectionRow& row : collectionRows()) {
        ++documents;
        if (!distHas(collectionDocument(row))) missing << collectionDocument(row);
    }
    EXPECT_EQ(documents, 190 + 285 + 47 + 301 + 31 + 48 + 260);
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

TEST(ShippedAppreciationData, EachCatalogueRowsAuthorIsItsSearchKey)
{
    for (const Appreciation collection : {Appreciation::Tang, Appreciation::Song}) {
        const QStringList lines = files::splitLines(cp936::decode(distBytes(appreciationCatalogue(collection))));
        ASSERT_EQ(lines.size(), appreciationRowCount(collection));
        for (int p = 0; p < lines.size(); ++p)
            EXPECT_EQ(catalogueLineAuthor(lines[p]), authorKey(collection, p)) << p;
    }
}

TEST(ShippedAppreciationData, TangKeysAreDistinctWithTheirLengths)
{
    QStringList keys;
    QMap<qsizetype, int> lengths;
    for (int p = 0; p < 190; ++p) {
        keys << authorKey(Appreciation::Tang, p);
        ++lengths[keys.last().size()];
        for (QChar ch : keys.last()) EXPECT_EQ(ch.script(), QChar::Script_Han) << p;
    }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 190);
    EXPECT_EQ(lengths, (QMap<qsizetype, int>{{2, 113}, {3, 73}, {4, 3}, {6, 1}}));
}

TEST(ShippedAppreciationData, SongKeysRepeatOnlyAtRows100And120)
{
    QMap<QString, QList<int>> rows;
    QMap<qsizetype, int> lengths;
    for (int p = 0; p < 285; ++p) {
        const QString key = authorKey(Appreciation::Song, p);
        rows[key] << p;
        ++lengths[key.size()];
        EXPECT_TRUE(key.size() >= 2 && key.size() <= 5) << p;
        for (QChar ch : key) EXPECT_EQ(ch.script(), QChar::Script_Han) << p;
    }
    EXPECT_EQ(rows.size(), 284);
    EXPECT_EQ(rows[authorKey(Appreciation::Song, 100)], (QList<int>{100, 120}));
    // The data set's ci poets with names of four and five characters are fewer than the plan's
    // 4 and 3; the rows went to poets with names of two characters.
    EXPECT_EQ(lengths, (QMap<qsizetype, int>{{2, 141}, {3, 140}, {4, 3}, {5, 1}}));
}

TEST(ShippedAppreciationData, ImportedTextsArriveCharacterForCharacter)
{
    const QMap<QString, QString> texts = importedTexts();
    ASSERT_GT(texts.size(), 190 + 285 + 301);
    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QByteArray shipped = distBytes(it.key());
        QString expected = it.value();
        expected.replace('\n', QStringLiteral("\r\n"));
        if (shipped.isEmpty()) faults << "missing: " + it.key();
        else if (cp936::decode(shipped) != expected) faults << "changed on the way: " + it.key();
        else if (cp936::encode(cp936::decode(shipped)) != shipped) faults << "not read back whole: " + it.key();
        if (faults.size() > 20) break;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(ShippedAppreciationData, ImportedTextsHaveNoEmptyParagraphOrStrayMark)
{
    const QMap<QString, QString> texts = importedTexts();
    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString fault = textFault(it.value());
        if (!fault.isEmpty()) faults << it.key() + ": " + fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join('\n').toStdString();
}

TEST(ShippedAppreciationData, EveryAppreciationSaysItsAppreciationIsMissing)
{
    const QMap<QString, QString> texts = importedTexts();
    int appreciations = 0;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.key().contains(QStringLiteral("名家文集"))) continue;
        ++appreciations;
        EXPECT_TRUE(it.value().contains(QStringLiteral("\n赏析\n赏析尚未收录。\n"))) << it.key().toStdString();
        EXPECT_TRUE(it.value().section('\n', -2, -2).startsWith(QStringLiteral("出处："))) << it.key().toStdString();
    }
    EXPECT_EQ(appreciations, 190 + 285 + 301);
}

TEST(ShippedAppreciationData, TextlessDocumentsNameTheirEntry)
{
    const QString fifth = cp936::decode(distBytes(appreciationDocument(Appreciation::Fifth, 14)));
    EXPECT_EQ(fifth, QStringLiteral("沁园春-雪\r\n\r\n本篇内容尚未收录。\r\n"));
    for (const CollectionRow& row : collectionRows()) {
        if (QString::fromUtf8(row.title) != QStringLiteral("木兰辞")) continue;
        EXPECT_EQ(cp936::decode(distBytes(collectionDocument(row))),
                  QStringLiteral("木兰辞\r\n南北朝 · 木兰辞\r\n\r\n本集内容尚未收录。\r\n"));
    }
}
