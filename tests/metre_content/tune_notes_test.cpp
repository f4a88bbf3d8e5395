// The explanations of the common qu tunes counted from the open data (tools/import/tune_notes.py)
// against what the tree ships beside them: the caption's 宫调, and counts the shipped examples
// can confirm. The examples are chosen from the same pieces, five at most, so a note that counts
// N pieces has min(N, 5) examples; a note that says all pieces have L lines has examples of L
// lines only.
#include "metre/tables/common_ci_search.h"
#include "metre/tables/pattern_books.h"
#include "tests/metre_content/shipped_text.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>

using namespace metre;

namespace {

const QString kCounted = QStringLiteral("单独成篇的此调曲子计");

bool placeholder(const QString& text) { return text.isNull() || text.contains(QStringLiteral("尚未收录")); }

// A number in Chinese numerals below a thousand (两, 十二, 二百零一, 一百一十), or -1.
int count(const QString& numeral)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    const auto below100 = [&](int n) {
        if (n < 10) return digits.mid(n, 1);
        return (n >= 20 ? digits.mid(n / 10, 1) : QString()) + QStringLiteral("十") + (n % 10 ? digits.mid(n % 10, 1) : QString());
    };
    for (int n = 1; n < 1000; ++n) {
        QString s = n == 2 ? QStringLiteral("两") : below100(n % 100);
        if (n >= 100) {
            const int rest = n % 100;
            s = digits.mid(n / 100, 1) + QStringLiteral("百") +
                (rest == 0 ? QString() : rest < 10 ? QStringLiteral("零") + s : rest < 20 ? QStringLiteral("一") + s : s);
        }
        if (s == numeral || (n == 2 && numeral == QStringLiteral("二"))) return n;
    }
    return -1;
}

int characterCount(const QString& example)
{
    const QStringList lines = example.split('\n');
    int n = 0;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().startsWith(QStringLiteral("据")) && !lines[i].trimmed().startsWith(QStringLiteral("注")))
            for (const QString& c : shipped::characters(lines[i])) n += shipped::isHan(c) ? 1 : 0;
    return n;
}

// The number of lines of an example's poem, as the notes count them: what the punctuation closes.
int lineCount(const QString& example)
{
    const QStringList lines = example.split('\n');
    QString body;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().startsWith(QStringLiteral("据")) && !lines[i].trimmed().startsWith(QStringLiteral("注")))
            body += lines[i];
    int n = 0;
    bool open = false;
    for (const QString& c : shipped::characters(body)) {
        if (QStringLiteral("，。、？！；：").contains(c)) {
            if (open) ++n;
            open = false;
        } else if (shipped::isHan(c)) {
            open = true;
        }
    }
    return n + (open ? 1 : 0);
}

} // namespace

TEST(ShippedTuneNotes, CountsAgreeWithTheShippedExamplesAndTheCaption)
{
    const PatternBook& book = patternBook(PatternBookId::CommonQu);
    int counted = 0, placeholders = 0;
    for (const PatternEntry& entry : book.entries) {
        const QString name = tableText(entry.name);
        SCOPED_TRACE(name.toStdString());
        const QString note = shipped::documentText(patternDocumentPath(book, entry, 0));
        ASSERT_FALSE(note.isNull());
        if (placeholder(note)) ++placeholders;
        if (!note.contains(kCounted)) continue;
        ++counted;
        // ［黄钟］节节高 → 节节高，…属黄钟宫。
        const QString mode = name.mid(1, name.indexOf(QStringLiteral("］")) - 1);
        const QString tune = name.mid(name.indexOf(QStringLiteral("］")) + 1);
        EXPECT_TRUE(note.startsWith(tune + QStringLiteral("，"))) << note.left(20).toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("属") + mode)) << note.left(40).toStdString();

        const QRegularExpressionMatch pieces = QRegularExpression(kCounted + QStringLiteral("(\\S+?)首")).match(note);
        ASSERT_TRUE(pieces.hasMatch());
        const int n = count(pieces.captured(1));
        ASSERT_GT(n, 0) << pieces.captured(1).toStdString();
        QList<int> exampleLines;
        for (int kind = 1; kind <= 5; ++kind) {
            const QString example = shipped::documentText(patternDocumentPath(book, entry, kind));
            if (!placeholder(example)) exampleLines << lineCount(example);
        }
        EXPECT_EQ(exampleLines.size(), std::min(n, 5)) << n << " pieces counted";
        const QRegularExpressionMatch all = QRegularExpression(QStringLiteral("都是(\\S+?)句")).match(note);
        if (all.hasMatch()) {
            for (int lines : exampleLines) EXPECT_EQ(lines, count(all.captured(1)));
        }
        if (n == 1) { EXPECT_TRUE(note.contains(QStringLiteral("即例一所录"))); }
    }
    // Of the 105 tunes, 9 have an explanation written by hand and 62 one counted from the data;
    // the data holds no piece of the other 34.
    EXPECT_EQ(counted, 62);
    EXPECT_EQ(placeholders, 34);
}

// The explanations of the common ci tunes counted over the Song works of the data: the other
// names they give are names the tune list's search finds the tune by, and the Song examples
// shipped beside them, taken from the same collection, are no more than the works counted and
// have the length the note gives all of them.
TEST(ShippedTuneNotes, CiNotesAgreeWithTheSearchAndTheSongExamples)
{
    const PatternBook& book = patternBook(PatternBookId::CommonCi);
    int counted = 0, placeholders = 0;
    for (int row = 0; row < static_cast<int>(book.entries.size()); ++row) {
        const PatternEntry& entry = book.entries[row];
        SCOPED_TRACE(tableText(entry.name).toStdString());
        const QString note = shipped::documentText(patternDocumentPath(book, entry, 0));
        ASSERT_FALSE(note.isNull());
        if (placeholder(note)) ++placeholders;
        if (!note.contains(QStringLiteral("chinese-poetry「宋词」（MIT 许可）统计"))) continue;
        ++counted;
        const QString head = note.section('\n', 0, 0);
        EXPECT_TRUE(head.startsWith(tableText(entry.name) + QStringLiteral("，词牌名。")));
        for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("「([^」]+)」")).globalMatch(head))
            EXPECT_EQ(findCommonTune(m.captured(1)), row) << m.captured(1).toStdString();

        const QRegularExpressionMatch works = QRegularExpression(QStringLiteral("收宋人此调词(\\S+?)首")).match(note);
        ASSERT_TRUE(works.hasMatch());
        const int n = count(works.captured(1));
        ASSERT_GT(n, 0) << works.captured(1).toStdString();
        const QRegularExpressionMatch all = QRegularExpression(QStringLiteral("都是(\\S+?)字")).match(note);
        int song = 0;
        for (int kind = 1; kind <= 5; ++kind) {
            const QString example = shipped::documentText(patternDocumentPath(book, entry, kind));
            if (placeholder(example) || !example.section('\n', 1, 1).startsWith(QStringLiteral("宋·")) ||
                !example.contains(QStringLiteral("chinese-poetry「宋词」")))
                continue;
            ++song;
            if (all.hasMatch()) { EXPECT_EQ(characterCount(example), count(all.captured(1))); }
        }
        EXPECT_LE(song, n);
    }
    // 32 tunes had no explanation; the data holds Song works of all but five of them.
    EXPECT_EQ(counted, 27);
    EXPECT_EQ(placeholders, 5);
}
