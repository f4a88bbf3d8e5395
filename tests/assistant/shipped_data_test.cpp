// The built data tree against Tonwick's own tables: each catalogue line k names the entry
// whose document position k loads, and every such document and every file read at start
// is there.
#include "assistant/tables/pattern_tables.h"
#include "assistant/tonwick_form.h"
#include "common/codec.h"
#include "common/files.h"
#include "common/paths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tonwick;

namespace {

QByteArray distBytes(const QString& programPath)
{
    QFile f(paths::resolveIn(QStringLiteral(VELMORA_DIST), programPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ShippedAssistantData, CataloguesCoverTheTablesAndEveryDocumentIsThere)
{
    const int minimumLines[] = {35, 16, 110, 106};
    QStringList missing;
    for (int b = 0; b < kBookCount; ++b) {
        const BookTable& table = bookTable(Book(b));
        SCOPED_TRACE(table.tab);
        const QStringList lines = files::splitLines(cp936::decode(distBytes(tableText(table.catalogue))));
        EXPECT_GE(lines.size(), minimumLines[b]);
        // Every entry the list shows has a row of its own: none is listed without a pattern.
        EXPECT_LE(lines.size(), static_cast<qsizetype>(table.stems.size()));
        for (int k = 0; k < static_cast<int>(table.stems.size()); ++k) {
            const QString document = patternDocument(Book(b), k);
            if (!distBytes(document).startsWith("{\\rtf")) missing << document;
            if (Book(b) == Book::Ci && k < lines.size()) { EXPECT_EQ(lines[k], tableText(table.stems[k])) << k; }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    EXPECT_EQ(files::splitLines(cp936::decode(distBytes("data\\常用曲谱\\list.txt"))).size(), 106);
}

TEST(ShippedAssistantData, ViewFilesAndRhymeBooksAreShipped)
{
    for (Book book : {Book::Couplets, Book::Verse, Book::Ci, Book::Qu})
        EXPECT_TRUE(distBytes(TForm1::viewFile(book)).startsWith("{\\rtf")) << TForm1::viewFile(book).toStdString();
    for (const QString& path : TForm1::rhymeBookFiles()) {
        const QByteArray bytes = distBytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
        const QString name = path.section('\\', -1).chopped(4);
        EXPECT_TRUE(cp936::decode(bytes).startsWith(name)) << path.toStdString(); // code page 936, not UTF-8
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    }
}
