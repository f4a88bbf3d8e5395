// The tone check over everything shipped: every example of a pattern entry that has a real
// pattern fits the pattern's fixed tones by the 平水韵 rhyme book, and its rhyme characters share one
// group of the rhyme book the pattern uses. A break is allowed only where the example's own
// note names it (a 「注」 line quoting the line and naming the place, or the rhymes); an example
// of another length is a fault: a variant form is shown under its own entry and chart.
#include "metre/tables/pattern_books.h"
#include "metre/tables/rhyme_books.h"
#include "tests/metre_content/shipped_text.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <functional>
#include <iostream>
#include <optional>

using namespace metre;

namespace {

const QString kPunctuation = QStringLiteral("，。、？！；：");

struct Slot {
    QChar symbol;
    int sentence; // from 1
    int place;    // from 1 within the sentence
};

QList<Slot> parsePattern(const QString& text)
{
    QList<Slot> out;
    int sentence = 1, place = 0;
    for (const QChar c : text) {
        if (QStringLiteral("○●◎△▲").contains(c)) {
            out.append({c, sentence, ++place});
        } else if (kPunctuation.contains(c) && place > 0) {
            ++sentence;
            place = 0;
        }
    }
    return out;
}

struct Example {
    QStringList characters; // the Chinese characters of the poem itself
    QStringList notes;      // lines beginning with 注
};

// Title, author, blank line, the poem; a last line naming the source and lines of notes are
// not part of the poem.
Example parseExample(const QString& text)
{
    Example e;
    const QStringList lines = text.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QStringLiteral("注"))) {
            e.notes << line;
        } else if (!line.startsWith(QStringLiteral("据"))) {
            for (const QString& c : shipped::characters(line))
                if (shipped::isHan(c)) e.characters << c;
        }
    }
    return e;
}

QString numeral(int n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n < 10) return digits.mid(n, 1);
    return (n >= 20 ? digits.mid(n / 10, 1) : QString()) + QStringLiteral("十") + (n % 10 ? digits.mid(n % 10, 1) : QString());
}

bool noted(const Example& e, const QString& what)
{
    for (const QString& note : e.notes)
        if (note.contains(what)) return true;
    return false;
}

// How a note names a sentence: 「第三句」, or 「首句」 for the first, with the sentence's words
// quoted after it: 第三句「正是江南好风景」第五字.
QString sentenceName(int sentence)
{
    return sentence == 1 ? QStringLiteral("(?:第一句|首句)") : QStringLiteral("第%1句").arg(numeral(sentence));
}

// Whether a note names this place of this sentence (the sentence quoted, then its places up to
// the next sentence the note quotes) and, where asked, names the reason.
bool notedPlace(const Example& e, int sentence, int place, const QString& reason = QString())
{
    const QRegularExpression named(sentenceName(sentence) + QStringLiteral("「[^」]+」"));
    for (const QString& note : e.notes) {
        const QRegularExpressionMatch m = named.match(note);
        if (!m.hasMatch()) continue;
        const qsizetype next = note.indexOf(QStringLiteral("句「"), m.capturedEnd());
        const QString places = note.mid(m.capturedEnd(), next < 0 ? -1 : next - m.capturedEnd());
        if ((place == 0 || places.contains(QStringLiteral("第%1字").arg(numeral(place))))
            && (reason.isEmpty() || note.contains(reason)))
            return true;
    }
    return false;
}

// The notes that name a sentence without quoting its own words: a note belongs to its poem.
QStringList unquotedNotes(const Example& e, const QList<Slot>& pattern)
{
    QHash<int, QString> sentences;
    for (qsizetype i = 0; i < pattern.size() && i < e.characters.size(); ++i) sentences[pattern[i].sentence] += e.characters[i];
    QStringList out;
    static const QRegularExpression ref(QStringLiteral("(?:第([一二三四五六七八九十]+)句|(首)句)(「([^」]*)」)?(第[一二三四五六七八九十]+字)?"));
    for (const QString& note : e.notes) {
        for (auto it = ref.globalMatch(note); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            int n = 1;
            if (m.captured(2).isEmpty()) {
                for (n = 1; n < 40 && numeral(n) != m.captured(1); ++n) {}
            }
            const QString quoted = m.captured(4);
            if (!m.captured(5).isEmpty() && quoted.isEmpty())
                out << QStringLiteral("note names a place without its line: ") + note;
            else if (!quoted.isEmpty() && !sentences.value(n).contains(quoted))
                out << QStringLiteral("note quotes 「%1」, not in sentence %2: ").arg(quoted).arg(n) + note;
        }
    }
    return out;
}

// 孤平 and 三平尾 in a regulated line of five or seven characters, whatever the pattern allows
// at its free places: the last three characters all level, or a line ending level whose last
// five read 仄平仄仄平 (only one level tone besides the rhyme). Tones that the book gives both
// ways or not at all decide nothing.
QStringList regulatedLineFaults(const Example& e, const QList<Slot>& pattern, const std::function<QString(const QString&)>& tone)
{
    QStringList out;
    QMap<int, QList<qsizetype>> lines;
    for (qsizetype i = 0; i < pattern.size() && i < e.characters.size(); ++i) lines[pattern[i].sentence] << i;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        const QList<qsizetype>& at = it.value();
        if (at.size() != 5 && at.size() != 7) continue;
        QString tones;
        for (const qsizetype i : at) tones += tone(e.characters[i]);
        const QString tail = tones.right(5);
        if (tail.right(3) == QStringLiteral("平平平") && !notedPlace(e, it.key(), 0, QStringLiteral("三平尾")))
            out << QStringLiteral("第%1句 三平尾 ").arg(numeral(it.key())) + tones;
        if (tail == QStringLiteral("仄平仄仄平") && !notedPlace(e, it.key(), 0, QStringLiteral("孤平")))
            out << QStringLiteral("第%1句 孤平 ").arg(numeral(it.key())) + tones;
    }
    return out;
}

// Tunes whose rhymes change: the set of each rhyme position in order. Any other entry keeps
// one rhyme group throughout.
const QHash<QString, QString>& rhymeSets()
{
    static const QHash<QString, QString> sets = {
        {QStringLiteral("菩萨蛮"), QStringLiteral("AABBCCDD")},   {QStringLiteral("清平乐"), QStringLiteral("AAAABBB")},
        {QStringLiteral("虞美人"), QStringLiteral("AABBCCDD")},   {QStringLiteral("减字木兰花"), QStringLiteral("AABBCCDD")},
        {QStringLiteral("相见欢"), QStringLiteral("AAABBAA")},    {QStringLiteral("定风波"), QStringLiteral("AABBACCADDA")},
        {QStringLiteral("调笑令"), QStringLiteral("AABBCCC")},    {QStringLiteral("昭君怨"), QStringLiteral("AABBCCDD")},
    };
    return sets;
}

class Tables {
public:
    static constexpr int kLevelGroups = 30; // 平水韵: 上平声 and 下平声
    static constexpr int kToneGroups = 106; // then 上声, 去声, 入声; 107 and 108 are lists, not groups
    static constexpr int kEnteringFrom = 89; // 入声 are groups 90 to 106

    Tables()
    {
        // Groups as the shipped rhyme books list them: 平水韵 by group, 词韵 by 部 (both halves).
        for (const RhymeBookId id : {RhymeBookId::Pingshui, RhymeBookId::Ci}) {
            const RhymeBook& book = rhymeBook(id);
            int index = 0;
            for (const RhymeGroup& group : book.groups) {
                ++index;
                for (const QString& path : rhymeDocumentPaths(book, group))
                    for (const QString& c : shipped::rhymeCharacters(shipped::documentText(path)))
                        if (id == RhymeBookId::Ci || index <= kToneGroups) groups_[int(id)][c].insert(index);
            }
        }
    }
    // A character's tone as 平水韵 lists it: 平 when it stands in level-tone groups only, 仄 in
    // oblique ones only, 多 in both; empty when the book lacks it.
    QString tone(const QString& c) const
    {
        const QSet<int> g = groups_[int(RhymeBookId::Pingshui)].value(c);
        const bool level = std::any_of(g.begin(), g.end(), [](int i) { return i <= kLevelGroups; });
        const bool oblique = std::any_of(g.begin(), g.end(), [](int i) { return i > kLevelGroups && i <= kToneGroups; });
        return level && oblique ? QStringLiteral("多") : level ? QStringLiteral("平") : oblique ? QStringLiteral("仄") : QString();
    }
    // A character the book lists in entering-tone groups only: 北曲 reads it in one of the
    // other three tones (入派三声), so in a qu it decides neither tone nor rhyme.
    bool enteringOnly(const QString& c) const
    {
        const QSet<int> g = groups_[int(RhymeBookId::Pingshui)].value(c);
        return !g.isEmpty() && std::all_of(g.begin(), g.end(), [](int i) { return i > kEnteringFrom && i <= kToneGroups; });
    }
    QSet<int> groups(RhymeBookId book, const QString& c) const { return groups_[int(book)].value(c); }
    bool loaded() const { return !groups_[0].isEmpty() && !groups_[1].isEmpty(); }

private:
    QHash<QString, QSet<int>> groups_[2];
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

struct Tally {
    int examples = 0;
    int positions = 0;
    int skipped = 0; // characters of both tones or missing from the rhyme book
};

// The unexplained breaks of one example against its pattern, each as a reader would say it.
QStringList breaks(const QString& entry, const QList<Slot>& pattern, const Example& e, RhymeBookId book, Tally& tally,
                   bool regulated = false)
{
    QStringList out = unquotedNotes(e, pattern);
    if (e.characters.size() != pattern.size()) {
        // Another form of the tune is shown under its own entry, against its own chart.
        out << QStringLiteral("%1 characters for a pattern of %2").arg(e.characters.size()).arg(pattern.size());
        return out;
    }
    QStringList rhymes;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const Slot& s = pattern[i];
        if (s.symbol == QChar(u'△') || s.symbol == QChar(u'▲')) rhymes << e.characters[i];
        if (s.symbol == QChar(u'◎')) continue;
        const QString t = tables().tone(e.characters[i]);
        if (t != QStringLiteral("平") && t != QStringLiteral("仄")) {
            ++tally.skipped;
            continue;
        }
        ++tally.positions;
        const bool level = s.symbol == QChar(u'○') || s.symbol == QChar(u'△');
        if ((t == QStringLiteral("平")) != level) {
            const QString where = QStringLiteral("第%1句第%2字").arg(numeral(s.sentence), numeral(s.place));
            if (!notedPlace(e, s.sentence, s.place)) out << where + "「" + e.characters[i] + "」";
        }
    }
    if (regulated) out += regulatedLineFaults(e, pattern, [](const QString& c) { return tables().tone(c); });
    const QString sets = rhymeSets().value(entry, QString(rhymes.size(), QChar('A')));
    if (sets.size() != rhymes.size()) {
        out << QStringLiteral("rhyme table of %1 has %2 places for %3 rhymes").arg(entry).arg(sets.size()).arg(rhymes.size());
        return out;
    }
    QSet<QChar> labels(sets.begin(), sets.end());
    for (const QChar label : labels) {
        std::optional<QSet<int>> shared;
        QString chars;
        for (qsizetype i = 0; i < rhymes.size(); ++i) {
            if (sets[i] != label) continue;
            chars += rhymes[i];
            const QSet<int> g = tables().groups(book, rhymes[i]);
            if (g.isEmpty()) continue; // not in the book: nothing to compare
            shared = shared ? (*shared & g) : g;
        }
        if (shared && shared->isEmpty() && !noted(e, QStringLiteral("韵")))
            out << QStringLiteral("rhymes %1 share no group").arg(chars);
    }
    return out;
}

bool placeholder(const QString& text) { return text.isNull() || text.contains(QStringLiteral("尚未收录")); }

// The lines of a text or a chart, each as its Han characters or chart marks, split at the
// punctuation.
QList<QStringList> sentences(const QString& text)
{
    QList<QStringList> out{QStringList()};
    for (const QString& c : shipped::characters(text)) {
        if (kPunctuation.contains(c)) {
            if (!out.last().isEmpty()) out.append(QStringList());
        } else if (shipped::isHan(c) || QStringLiteral("○●◎△▲").contains(c)) {
            out.last() << c;
        }
    }
    if (out.last().isEmpty()) out.removeLast();
    return out;
}

// The breaks of a qu piece against its tune's chart. The chart counts the tune's own characters
// only: 衬字 come on top, at the start of a line or inside it, never at its end. So the piece
// has the chart's lines and none shorter; a line of the chart's length keeps the chart's fixed
// tones; the last characters of the rhymed lines share a 部 of 词韵, whose groups join the level
// and oblique tones as qu rhymes do, save one that 《中原音韵》 places otherwise (外 with 皆来).
// A character of the entering tone decides nothing (入派三声).
QStringList quBreaks(const QString& metre, const QString& example)
{
    const QList<QStringList> chart = sentences(metre.section(QStringLiteral("\n\n"), 0, 0));
    QString body;
    const QStringList lines = example.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().startsWith(QStringLiteral("据")) && !lines[i].trimmed().startsWith(QStringLiteral("注")))
            body += lines[i];
    const QList<QStringList> piece = sentences(body);
    if (piece.size() != chart.size()) return {QStringLiteral("%1 lines for a chart of %2").arg(piece.size()).arg(chart.size())};
    QStringList out, rhymes;
    for (qsizetype i = 0; i < chart.size(); ++i) {
        const QStringList& marks = chart[i];
        const QStringList& line = piece[i];
        const QString where = QStringLiteral("第%1句").arg(numeral(int(i + 1)));
        if (line.size() < marks.size()) {
            out << where + QStringLiteral(" %1 characters for %2").arg(line.size()).arg(marks.size());
            continue;
        }
        if (marks.last() == QStringLiteral("△") || marks.last() == QStringLiteral("▲")) rhymes << line.last();
        if (line.size() != marks.size()) continue; // 衬字: which characters are the tune's own is not marked
        for (qsizetype j = 0; j < marks.size(); ++j) {
            const bool level = marks[j] == QStringLiteral("○");
            if (!level && marks[j] != QStringLiteral("●")) continue;
            if (tables().enteringOnly(line[j])) continue;
            const QString t = tables().tone(line[j]);
            if ((t == QStringLiteral("平") || t == QStringLiteral("仄")) && (t == QStringLiteral("平")) != level)
                out << where + QStringLiteral("第%1字「%2」").arg(numeral(int(j + 1)), line[j]);
        }
    }
    QList<QSet<int>> groups;
    for (const QString& c : rhymes)
        if (!tables().enteringOnly(c) && !tables().groups(RhymeBookId::Ci, c).isEmpty()) groups << tables().groups(RhymeBookId::Ci, c);
    QHash<int, int> sharing;
    for (const QSet<int>& g : groups)
        for (const int i : g) ++sharing[i];
    int most = 0;
    for (const int n : sharing) most = std::max(most, n);
    if (!groups.isEmpty() && most < groups.size() - 1) out << QStringLiteral("rhymes ") + rhymes.join(QString()) + QStringLiteral(" share no group");
    return out;
}

// The clause lengths of a couplet chart ("上联：◎●○○，◎○◎●○○●。\n下联：…"), upper then lower.
QList<qsizetype> chartClauses(const QList<Slot>& pattern)
{
    QList<qsizetype> out;
    for (const Slot& s : pattern) {
        if (s.place == 1) out << 0;
        ++out.last();
    }
    return out;
}

// The couplet of an example: its lines after the title and the author, less the source line
// and the notes.
QString coupletBody(const QString& example)
{
    QString body;
    const QStringList lines = example.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().startsWith(QStringLiteral("据")) && !lines[i].trimmed().startsWith(QStringLiteral("注")))
            body += lines[i];
    return body;
}

// A couplet against its form's chart: the check of regulated verse (fixed places, 孤平, 三平尾),
// with no note to excuse a break, since a couplet shown as a form's model keeps it, and
// clauses as long as the form's, upper and lower alike.
QStringList coupletBreaks(const QString& metre, const QString& example)
{
    const QList<Slot> pattern = parsePattern(metre);
    const Example e = parseExample(example);
    Tally tally;
    QStringList out = breaks(QString(), pattern, e, RhymeBookId::Pingshui, tally, true);
    if (!e.notes.isEmpty()) out << QStringLiteral("a note excuses a break: ") + e.notes.join(' ');
    QList<qsizetype> clauses;
    for (const QStringList& clause : sentences(coupletBody(example))) clauses << clause.size();
    const QList<qsizetype> form = chartClauses(pattern);
    const auto join = [](const QList<qsizetype>& n) {
        QStringList s;
        for (const qsizetype i : n) s << QString::number(i);
        return s.join('/');
    };
    if (clauses != form) out << QStringLiteral("clauses %1 for a form of %2").arg(join(clauses), join(form));
    return out;
}

} // namespace

// The checker itself on small cases: what it must accept and what it must report.
TEST(ToneCheck, ReportsWhatBreaksThePatternAndAcceptsWhatIsNoted)
{
    ASSERT_TRUE(tables().loaded());
    struct Case {
        const char* name;
        const char* pattern;
        const char* example;
        const char* expected; // the breaks, joined by " | "
    } const cases[] = {
        {"fits", "◎●○○●，○○●●△。", "标题\n作者\n\n白日依山尽，黄河入海流。", ""},
        {"a level tone where an oblique one is fixed", "△，◎●○○◎●△。○○●，◎●●○△。",
         "标题\n作者\n\n山，快马加鞭未下鞍。惊回首，离天三尺三。", "第四句第二字「天」 | 第四句第四字「尺」 | rhymes 山鞍三 share no group"},
        {"the same break with its note", "△，◎●○○◎●△。○○●，◎●●○△。",
         "标题\n作者\n\n山，快马加鞭未下鞍。惊回首，离天三尺三。\n注：第四句「离天三尺三」第二字「天」用平、第四字「尺」用仄，与谱不合；「三」与「山」「鞍」古不同韵。", ""},
        {"a note that names the place but not the line", "△，◎●○○◎●△。○○●，◎●●○△。",
         "标题\n作者\n\n山，快马加鞭未下鞍。惊回首，离天三尺三。\n注：第四句第二字「天」、第四字「尺」与谱不合；「三」与「山」「鞍」古不同韵。",
         "note names a place without its line: 注：第四句第二字「天」、第四字「尺」与谱不合；「三」与「山」「鞍」古不同韵。 | 第四句第二字「天」 | 第四句第四字「尺」"},
        {"a note that quotes another poem's line", "△，◎●○○◎●△。○○●，◎●●○△。",
         "标题\n作者\n\n山，快马加鞭未下鞍。惊回首，离天三尺三。\n注：第四句「白日依山尽」第二字「天」、第四字「尺」与谱不合；「三」与「山」「鞍」古不同韵。",
         "note quotes 「白日依山尽」, not in sentence 4: 注：第四句「白日依山尽」第二字「天」、第四字「尺」与谱不合；「三」与「山」「鞍」古不同韵。"},
        {"another length", "◎●○○●，○○●●△。", "标题\n作者\n\n白日依山尽，黄河入海。", "9 characters for a pattern of 10"},
        {"a quatrain that fits", "◎●○○●，○○●●△。◎○○●●，◎●●○△。",
         "标题\n作者\n\n白日依山尽，黄河入海流。欲穷千里目，更上一层楼。", ""},
        {"rhymes that share no group", "◎●○○▲，○○●●△。◎○○●●，◎●●○△。",
         "标题\n作者\n\n白日依山尽，黄河入海流。欲穷千里目，更上一层楼。", "rhymes 尽流楼 share no group"},
    };
    for (const Case& c : cases) {
        Tally tally;
        const QStringList found = breaks(QString(), parsePattern(QString::fromUtf8(c.pattern)),
                                         parseExample(QString::fromUtf8(c.example)), RhymeBookId::Pingshui, tally);
        EXPECT_EQ(found.join(" | ").toStdString(), std::string(c.expected)) << c.name;
    }
}

// In regulated verse 孤平 and 三平尾 are faults wherever they fall, at free places (◎) too,
// unless a note names the line and the fault.
TEST(ToneCheck, FindsLoneLevelToneAndThreeLevelEndingAtFreePlaces)
{
    ASSERT_TRUE(tables().loaded());
    struct Case {
        const char* name;
        const char* pattern;
        const char* example;
        const char* expected;
    } const cases[] = {
        {"fits", "◎●◎○●，◎○◎●△。", "标题\n作者\n\n白日依山尽，黄河入海流。", ""},
        {"三平尾", "◎●◎○●，◎●◎○△。", "标题\n作者\n\n白日依山尽，白日黄河流。", "第二句 三平尾 仄仄平平平"},
        {"孤平", "◎●◎○●，◎○◎●△。", "标题\n作者\n\n白日依山尽，马河入海流。", "第二句 孤平 仄平仄仄平"},
        {"孤平 named", "◎●◎○●，◎○◎●△。",
         "标题\n作者\n\n白日依山尽，马河入海流。\n注：第二句「马河入海流」第一字「马」、第三字「入」同用仄声，犯孤平。", ""},
        {"孤平 named for another line", "◎●◎○●，◎○◎●△。",
         "标题\n作者\n\n白日依山尽，马河入海流。\n注：第一句「白日依山尽」犯孤平。", "第二句 孤平 仄平仄仄平"},
    };
    for (const Case& c : cases) {
        Tally tally;
        const QStringList found = breaks(QString(), parsePattern(QString::fromUtf8(c.pattern)),
                                         parseExample(QString::fromUtf8(c.example)), RhymeBookId::Pingshui, tally, true);
        EXPECT_EQ(found.join(" | ").toStdString(), std::string(c.expected)) << c.name;
    }
}

TEST(ToneCheck, EveryShippedExampleFitsItsPatternOrSaysWhy)
{
    ASSERT_TRUE(tables().loaded());
    struct BookCase {
        PatternBookId book;
        RhymeBookId rhymes;
    } const books[] = {
        {PatternBookId::Couplets, RhymeBookId::Pingshui},
        {PatternBookId::Verse, RhymeBookId::Pingshui},
        {PatternBookId::CommonCi, RhymeBookId::Ci},
    };
    Tally tally;
    QStringList faults;
    for (const BookCase& b : books) {
        const PatternBook& book = patternBook(b.book);
        for (const PatternEntry& entry : book.entries) {
            const QString metre = shipped::documentText(patternDocumentPath(book, entry, kMetreKind));
            if (placeholder(metre)) continue;
            const QList<Slot> pattern = parsePattern(metre);
            for (int kind = 1; kind <= 5; ++kind) {
                const QString path = patternDocumentPath(book, entry, kind);
                const QString text = shipped::documentText(path);
                if (placeholder(text)) continue;
                ++tally.examples;
                for (const QString& f : breaks(tableText(entry.name), pattern, parseExample(text), b.rhymes, tally,
                                               b.book != PatternBookId::CommonCi))
                    faults << path + ": " + f;
            }
        }
    }
    std::cout << "tone check: " << tally.examples << " examples, " << tally.positions << " fixed positions checked, "
              << tally.skipped << " characters skipped (多 or not in the rhyme book)\n";
    RecordProperty("examples", tally.examples);
    RecordProperty("positions", tally.positions);
    RecordProperty("skipped", tally.skipped);
    EXPECT_GT(tally.examples, 150);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " unexplained breaks:\n" << faults.join('\n').toStdString();
}

// A ci chart stands for the tune as its poets wrote it: at least four of its examples fit it
// as they are, without a note excusing a break.
TEST(ToneCheck, EveryCiChartFitsAtLeastFourOfItsExamplesWithoutANote)
{
    ASSERT_TRUE(tables().loaded());
    const PatternBook& book = patternBook(PatternBookId::CommonCi);
    QStringList thin;
    int charts = 0;
    for (const PatternEntry& entry : book.entries) {
        const QString metre = shipped::documentText(patternDocumentPath(book, entry, kMetreKind));
        if (placeholder(metre)) continue;
        ++charts;
        const QList<Slot> pattern = parsePattern(metre);
        int fitting = 0;
        for (int kind = 1; kind <= 5; ++kind) {
            const QString text = shipped::documentText(patternDocumentPath(book, entry, kind));
            if (placeholder(text)) continue;
            const Example e = parseExample(text);
            Tally tally;
            if (e.notes.isEmpty() && breaks(tableText(entry.name), pattern, e, RhymeBookId::Ci, tally).isEmpty()) ++fitting;
        }
        if (fitting < 4) thin << tableText(entry.name) + QStringLiteral(": %1").arg(fitting);
    }
    EXPECT_GE(charts, 68);
    EXPECT_TRUE(thin.isEmpty()) << thin.join('\n').toStdString();
}

// The qu check on small cases: 衬字 on top of the chart, a line too short, a fixed tone broken
// in a line of the chart's length, an entering-tone character, rhymes apart.
TEST(ToneCheck, ChecksAQuPieceByItsChartBesideItsPaddingCharacters)
{
    ASSERT_TRUE(tables().loaded());
    const char* chart = "◎○◎●○△，◎○◎●○△，◎●○○●▲。◎○◎▲，◎○◎●○△。\n\n衬字不计。";
    struct Case {
        const char* name;
        const char* example;
        const char* expected;
    } const cases[] = {
        {"fits", "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人家，古道西风瘦马。夕阳西下，断肠人在天涯。", ""},
        {"padding characters at the start of a line are not weighed",
         "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人家，看那古道东风瘦马。夕阳西下，断肠人在天涯。", ""},
        {"a fixed tone broken in a line of the chart's length",
         "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人家，古道西风瘦马。夕阳西下，断肠人在地涯。", "第五句第五字「地」"},
        {"an entering-tone character decides nothing",
         "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人家，古道西风瘦马。夕阳西下，断肠人在白涯。", ""},
        {"a line shorter than the chart's",
         "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人家，古道西风瘦马。夕阳下，断肠人在天涯。", "第四句 3 characters for 4"},
        {"two pieces run together",
         "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人家，古道西风瘦马。夕阳西下，断肠人在天涯。"
         "枯藤老树昏鸦，小桥流水人家，古道西风瘦马。夕阳西下，断肠人在天涯。",
         "10 lines for a chart of 5"},
        {"rhymes apart", "天净沙\n元·马致远\n\n枯藤老树昏鸦，小桥流水人东，古道西风瘦马。夕阳西下，断肠人在天心。",
         "rhymes 鸦东马下心 share no group"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quBreaks(QString::fromUtf8(chart), QString::fromUtf8(c.example)).join(" | ").toStdString(), std::string(c.expected))
            << c.name;
}

// Every qu example of a charted tune is one piece that fits its chart.
TEST(ToneCheck, EveryShippedQuExampleFitsItsChart)
{
    ASSERT_TRUE(tables().loaded());
    const PatternBook& book = patternBook(PatternBookId::CommonQu);
    QStringList faults;
    int charted = 0, examples = 0;
    for (const PatternEntry& entry : book.entries) {
        const QString metre = shipped::documentText(patternDocumentPath(book, entry, kMetreKind));
        if (placeholder(metre)) continue;
        ++charted;
        for (int kind = 1; kind <= 5; ++kind) {
            const QString path = patternDocumentPath(book, entry, kind);
            const QString text = shipped::documentText(path);
            if (placeholder(text)) continue;
            ++examples;
            for (const QString& f : quBreaks(metre, text)) faults << path + ": " + f;
        }
    }
    EXPECT_GE(charted, 9);
    EXPECT_GE(examples, charted * 3);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The line-broken chart of every entry is its chart broken into lines: the same marks in the
// same order.
TEST(ShippedCharts, TheLineBrokenChartHoldsTheChartsMarks)
{
    QStringList differ;
    int charts = 0;
    for (const PatternBook& book : patternBooks()) {
        for (const PatternEntry& entry : book.entries) {
            const QString metre = shipped::documentText(patternDocumentPath(book, entry, kMetreKind));
            if (placeholder(metre)) continue;
            ++charts;
            const auto marks = [](const QString& text) {
                QString out;
                for (const QChar c : text)
                    if (QStringLiteral("○●◎△▲").contains(c)) out += c;
                return out;
            };
            const QString broken = shipped::documentText(patternDocumentPath(book, entry, kMetreKind + 1));
            if (marks(metre) != marks(broken)) differ << patternDocumentPath(book, entry, kMetreKind + 1);
        }
    }
    EXPECT_GT(charts, 80);
    EXPECT_TRUE(differ.isEmpty()) << differ.join('\n').toStdString();
}

// Every shipped example names its poet in full after the dynasty: the open data cut some names
// to their first character (「宋·向」), which names nobody.
TEST(ShippedExamples, NameTheirPoetsInFull)
{
    QStringList cut;
    int examples = 0;
    for (const PatternBook& book : patternBooks()) {
        for (const PatternEntry& entry : book.entries) {
            for (int kind = 1; kind <= 5; ++kind) {
                const QString path = patternDocumentPath(book, entry, kind);
                const QString text = shipped::documentText(path);
                if (placeholder(text)) continue;
                const QString byline = text.section('\n', 1, 1).trimmed();
                const qsizetype dot = byline.indexOf(QStringLiteral("·"));
                if (dot < 0) continue;
                ++examples;
                const QString name = byline.mid(dot + 1).section(QStringLiteral("（"), 0, 0);
                if (shipped::characters(name).size() < 2) cut << path + ": " + byline;
            }
        }
    }
    EXPECT_GT(examples, 300);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// A qu example is one piece: no heading of another piece inside it, no suite's 「套数」, and a
// title that is a title (tune and subject), not a line of the text or a stray sign.
TEST(ShippedExamples, QuExamplesAreSinglePieces)
{
    const PatternBook& book = patternBook(PatternBookId::CommonQu);
    const QRegularExpression title(QStringLiteral("^[\\x{3400}-\\x{9FFF}]+(·[\\x{3400}-\\x{9FFF}]+|（[^（）]+）)?$"));
    QStringList faults;
    int examples = 0;
    for (const PatternEntry& entry : book.entries) {
        for (int kind = 1; kind <= 5; ++kind) {
            const QString path = patternDocumentPath(book, entry, kind);
            const QString text = shipped::documentText(path);
            if (placeholder(text)) continue;
            ++examples;
            const QStringList lines = text.split('\n');
            if (!title.match(lines.value(0).trimmed()).hasMatch()) faults << path + ": title " + lines.value(0);
            for (qsizetype i = 3; i < lines.size(); ++i) {
                const QString line = lines[i].trimmed();
                if (line.isEmpty() || line.startsWith(QStringLiteral("据"))) continue;
                const bool punctuated = std::any_of(line.begin(), line.end(), [](QChar c) { return kPunctuation.contains(c); });
                if (!punctuated || line.contains(QStringLiteral("套数"))) faults << path + ": " + line;
            }
        }
    }
    EXPECT_GT(examples, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The couplet check on small cases: a couplet of the form, the same couplet upside down, a
// couplet of other clause lengths with as many characters, and a break excused by a note.
TEST(ToneCheck, ChecksACoupletByItsFormsChartAndClauses)
{
    ASSERT_TRUE(tables().loaded());
    const char* chart = "上联：◎●○○，◎○◎●○○●。\n下联：◎○◎●，◎●○○●●○。";
    struct Case {
        const char* name;
        const char* example;
        const char* expected;
    } const cases[] = {
        {"fits", "声律启蒙\n清·车万育\n\n墙畔佳人，飘扬竞把秋千舞；\n楼前公子，笑语争将蹴踘抛。\n\n据开放数据。", ""},
        {"the lower line first",
         "声律启蒙\n清·车万育\n\n楼前公子，笑语争将蹴踘抛；\n墙畔佳人，飘扬竞把秋千舞。\n\n据开放数据。",
         "第一句第二字「前」 | 第一句第四字「子」 | 第二句第二字「语」 | 第二句第五字「蹴」 | 第二句第六字「踘」 | "
         "第三句第二字「畔」 | 第三句第四字「人」 | 第四句第二字「扬」 | 第四句第三字「竞」 | 第四句第四字「把」 | "
         "第四句第五字「秋」 | 第四句第六字「千」 | 第四句第七字「舞」"},
        {"clauses of seven and four",
         "声律启蒙\n清·车万育\n\n书生惜壮岁韶华，寸阴尺璧；\n游子爱良宵光景，一刻千金。\n\n据开放数据。",
         "第一句第三字「惜」 | 第一句第四字「壮」 | 第二句第六字「尺」 | 第三句第二字「子」 | 第三句第四字「良」 | "
         "第四句第三字「景」 | 第四句第四字「一」 | 第四句第六字「千」 | clauses 7/4/7/4 for a form of 4/7/4/7"},
        {"a note does not excuse a couplet",
         "声律启蒙\n清·车万育\n\n楼前公子，飘扬竞把秋千舞；\n墙畔佳人，笑语争将蹴踘抛。\n注：第一句「楼前公子」第二字不合。",
         "第一句第四字「子」 | 第三句第二字「畔」 | 第三句第四字「人」 | a note excuses a break: "
         "注：第一句「楼前公子」第二字不合。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coupletBreaks(QString::fromUtf8(chart), QString::fromUtf8(c.example)).join(" | ").toStdString(),
                  std::string(c.expected))
            << c.name;
}

// Every couplet form's examples fit its chart and clause lengths; the examples fill the first
// slots, and every slot after them says why it is empty: the open data holds no more couplets
// of the form, as many as stand before it.
TEST(ShippedCouplets, EveryExampleFitsItsFormAndEveryEmptySlotSaysWhy)
{
    ASSERT_TRUE(tables().loaded());
    const PatternBook& book = patternBook(PatternBookId::Couplets);
    QStringList faults;
    int examples = 0, empty = 0, formsWithExamples = 0, formsFull = 0;
    for (const PatternEntry& entry : book.entries) {
        const QString metre = shipped::documentText(patternDocumentPath(book, entry, kMetreKind));
        ASSERT_FALSE(placeholder(metre)) << tableText(entry.title).toStdString();
        QStringList gaps;
        int shown = 0;
        for (int kind = 1; kind <= 5; ++kind) {
            const QString path = patternDocumentPath(book, entry, kind);
            const QString text = shipped::documentText(path);
            if (placeholder(text)) {
                gaps << path + "\n" + text;
                continue;
            }
            if (!gaps.isEmpty()) faults << path + ": an example after an empty slot";
            ++shown;
            for (const QString& f : coupletBreaks(metre, text)) faults << path + ": " + f;
        }
        const QString why = shown == 0 ? QStringLiteral("没有") : QStringLiteral("只有%1副").arg(numeral(shown));
        for (const QString& gap : gaps)
            if (!gap.contains(QStringLiteral("开放数据")) || !gap.contains(why)) faults << gap.section('\n', 0, 0) + ": does not say " + why;
        examples += shown;
        empty += int(gaps.size());
        formsWithExamples += shown > 0;
        formsFull += shown == 5;
    }
    std::cout << "couplets: " << examples << " examples, " << empty << " empty slots, " << formsWithExamples
              << " of 35 forms with examples, " << formsFull << " with five\n";
    RecordProperty("examples", examples);
    RecordProperty("empty", empty);
    EXPECT_EQ(examples + empty, 35 * 5);
    // What the open data holds today: fewer would mean a form lost examples.
    EXPECT_GE(examples, 34);
    EXPECT_GE(formsWithExamples, 8);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A chart drawn from one poet's work shows that work first, and it keeps the chart without a
// note: 青玉案's chart rhymes the fifth line of each half as 贺铸 does, and the form without
// that rhyme (辛弃疾's 元夕) follows, its note saying so.
TEST(ShippedExamples, AChartsOwnWorkComesFirstAndFitsIt)
{
    ASSERT_TRUE(tables().loaded());
    const PatternBook& book = patternBook(PatternBookId::CommonCi);
    const PatternEntry* entry = nullptr;
    for (const PatternEntry& e : book.entries)
        if (tableText(e.name) == QStringLiteral("青玉案")) entry = &e;
    ASSERT_NE(entry, nullptr);
    const QString metre = shipped::documentText(patternDocumentPath(book, *entry, kMetreKind));
    const QString first = shipped::documentText(patternDocumentPath(book, *entry, 1));
    const QString second = shipped::documentText(patternDocumentPath(book, *entry, 2));
    EXPECT_TRUE(metre.contains(QStringLiteral("贺铸"))) << metre.toStdString();
    EXPECT_TRUE(first.startsWith(QStringLiteral("青玉案（凌波不过横塘路）\n宋·贺铸\n"))) << first.toStdString();
    const Example e = parseExample(first);
    Tally tally;
    EXPECT_TRUE(e.notes.isEmpty());
    EXPECT_EQ(breaks(tableText(entry->name), parsePattern(metre), e, RhymeBookId::Ci, tally).join(" | ").toStdString(), "");
    EXPECT_TRUE(second.contains(QStringLiteral("玉壶光转")) && second.contains(QStringLiteral("又一体"))) << second.toStdString();
}
