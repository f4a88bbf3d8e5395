// The shipped rhyme books as a poet looks things up in them: every group of 平水韵 and 词韵
// lists its characters, each once, and the full texts the metre assistant opens are there.
#include "metre/tables/rhyme_books.h"
#include "tests/metre_content/shipped_text.h"

#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace metre;

namespace {

struct BookCase {
    RhymeBookId book;
    const char* name;
    int documents;
};

class ShippedRhymeBook : public testing::TestWithParam<BookCase> {};

TEST_P(ShippedRhymeBook, EveryGroupListsItsCharactersOnce)
{
    const RhymeBook& book = rhymeBook(GetParam().book);
    int documents = 0;
    for (const RhymeGroup& group : book.groups) {
        for (const QString& path : rhymeDocumentPaths(book, group)) {
            SCOPED_TRACE(path.toStdString());
            ++documents;
            const QString text = shipped::documentText(path);
            ASSERT_FALSE(text.isNull());
            EXPECT_FALSE(text.contains(QStringLiteral("尚未收录"))) << "still a placeholder";
            const QStringList chars = shipped::rhymeCharacters(text);
            EXPECT_FALSE(chars.isEmpty());
            QSet<QString> seen;
            for (const QString& c : chars) seen.insert(c);
            EXPECT_EQ(seen.size(), chars.size()) << "a character listed twice in one group";
        }
    }
    EXPECT_EQ(documents, GetParam().documents);
}

INSTANTIATE_TEST_SUITE_P(Books, ShippedRhymeBook,
                         testing::Values(BookCase{RhymeBookId::Pingshui, "Pingshui", 108},
                                         BookCase{RhymeBookId::Ci, "Ci", 33}),
                         [](const testing::TestParamInfo<BookCase>& info) { return std::string(info.param.name); });

QStringList groupCharacters(const char* path) { return shipped::rhymeCharacters(shipped::documentText(QString::fromUtf8(path))); }

} // namespace

TEST(ShippedRhymeBooks, CharactersStandInTheirOwnGroups)
{
    struct Case {
        const char* path;
        const char* character;
        bool listed;
    } const cases[] = {
        {"data\\平水韵\\11.rtf", "蘋", true},  // 白蘋, 十一真
        {"data\\平水韵\\11.rtf", "苹", false}, // píng belongs to 八庚
        {"data\\平水韵\\23.rtf", "苹", true},
        {"data\\词韵\\06.rtf", "蘋", true},
        {"data\\平水韵\\33.rtf", "讲", true}, // 三讲, missing from the open table
        {"data\\平水韵\\01.rtf", "中", true},  // 一东 and 一送: listed in both
        {"data\\平水韵\\60.rtf", "中", true},
        {"data\\平水韵\\108.rtf", "中", true}, // and among those that read either tone
        {"data\\平水韵\\108.rtf", "东", false},
        {"data\\词韵\\15.rtf", "屋", true},
        // Common characters the books once lacked, each in its group of the 广韵.
        {"data\\平水韵\\08.rtf", "啼", true}, {"data\\平水韵\\08.rtf", "溪", true},
        {"data\\平水韵\\08.rtf", "犁", true}, {"data\\平水韵\\27.rtf", "沉", true},
        {"data\\平水韵\\07.rtf", "炉", true}, {"data\\平水韵\\16.rtf", "燃", true},
        {"data\\平水韵\\01.rtf", "葱", true}, {"data\\平水韵\\22.rtf", "昂", true},
        {"data\\平水韵\\22.rtf", "糖", true}, {"data\\平水韵\\02.rtf", "疼", true},
        {"data\\平水韵\\13.rtf", "樽", true}, {"data\\平水韵\\76.rtf", "遍", true},
        {"data\\平水韵\\100.rtf", "迹", true}, {"data\\平水韵\\49.rtf", "扫", true},
        {"data\\平水韵\\95.rtf", "袜", true}, {"data\\平水韵\\10.rtf", "腮", true},
        {"data\\平水韵\\14.rtf", "韩", true}, {"data\\平水韵\\14.rtf", "鞍", true}, // 广韵: 𩏑, 鞌
        {"data\\词韵\\04.rtf", "余", true}, {"data\\词韵\\12.rtf", "忧", true},
        {"data\\词韵\\07.rtf", "玄", true}, {"data\\词韵\\11.rtf", "评", true},
        {"data\\词韵\\11.rtf", "刑", true}, {"data\\词韵\\11.rtf", "宏", true},
        {"data\\词韵\\03a.rtf", "砌", true}, {"data\\词韵\\04a.rtf", "屡", true},
        // Readings the 广韵 does not have.
        {"data\\平水韵\\34.rtf", "花", false}, {"data\\平水韵\\103.rtf", "龙", false},
        {"data\\平水韵\\86.rtf", "醅", false}, {"data\\平水韵\\37.rtf", "即", false},
        {"data\\平水韵\\58.rtf", "即", false}, {"data\\平水韵\\81.rtf", "即", false},
        {"data\\平水韵\\97.rtf", "北", false}, {"data\\平水韵\\97.rtf", "耻", false},
        {"data\\平水韵\\43.rtf", "仙", false}, {"data\\平水韵\\108.rtf", "花", false},
        // One simplified character for traditional ones of different rhymes: under each.
        {"data\\平水韵\\14.rtf", "干", true},  // 干, 乾 (gān)
        {"data\\平水韵\\74.rtf", "干", true},  // 幹
        {"data\\平水韵\\16.rtf", "乾", true},  // qián
        {"data\\平水韵\\16.rtf", "干", false},
        {"data\\平水韵\\55.rtf", "后", true}, {"data\\平水韵\\85.rtf", "后", true}, // 後
        {"data\\平水韵\\10.rtf", "台", true}, {"data\\平水韵\\04.rtf", "台", true}, // 臺, 台 (yí)
        {"data\\平水韵\\12.rtf", "云", true}, {"data\\平水韵\\06.rtf", "余", true},
        {"data\\平水韵\\95.rtf", "发", true},
        {"data\\平水韵\\108.rtf", "看", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupCharacters(c.path).contains(QString::fromUtf8(c.character)), c.listed) << c.path << " " << c.character;
}

TEST(ShippedRhymeBooks, CommonCharactersComeFirstAndTwoReadingsCarryTheirGlosses)
{
    // 八齐 lists its common characters before the rare ones of the 广韵.
    const QStringList chars = groupCharacters("data\\平水韵\\08.rtf");
    const qsizetype rare = chars.indexOf(QStringLiteral("鼙"));
    ASSERT_GE(rare, 0);
    for (const char* common : {"啼", "溪", "西", "鸡", "低"})
        EXPECT_LT(chars.indexOf(QString::fromUtf8(common)), rare) << common;
    // 看 reads 平 (to look at) and 去: both groups say so, with the 广韵's sense.
    for (const char* path : {"data\\平水韵\\14.rtf", "data\\平水韵\\108.rtf"})
        EXPECT_TRUE(shipped::documentText(QString::fromUtf8(path)).contains(QStringLiteral("视也"))) << path;
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\74.rtf").contains(QStringLiteral("看〔本韵 视也；上平声十四寒 视也〕")));
}

TEST(ShippedRhymeBooks, DocumentsUseTheStandardGroupNames)
{
    // The menu says "[上声]七雨"; the document names the group as the rhyme books do.
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\37.rtf").startsWith(QStringLiteral("[上声]七雨（即上声七麌）")));
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\63.rtf").startsWith(QStringLiteral("[去声]四置（即去声四寘）")));
    for (const char* path : {"data\\词韵\\03a.rtf", "data\\词韵\\04a.rtf", "data\\词韵\\10a.rtf", "data\\词韵\\14a.rtf"}) {
        const QString text = shipped::documentText(QString::fromUtf8(path));
        for (const char* wrong : {"四置", "七雨", "二十二驾", "二十九槛"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << path << " " << wrong;
    }
    EXPECT_TRUE(shipped::documentText("data\\词韵\\04a.rtf").contains(QStringLiteral("七麌")));
}

TEST(ShippedRhymeBooks, TheAssistantOpensFullTextsWhereTheBooksAreAtHand)
{
    struct Case {
        const char* path;
        const char* mustContain;
        bool full;
    } const cases[] = {
        {"data\\诗词常识\\平水韵部.txt", "[上声]三讲", true},
        {"data\\诗词常识\\词韵简编.txt", "第十九部", true},
        {"data\\诗词常识\\中华新韵.txt", "十四姑", true},
        {"data\\诗词常识\\诗韵新编.txt", "诗韵新编", false},
        {"data\\诗词常识\\红袖曲韵.txt", "红袖曲韵", false},
    };
    for (const Case& c : cases) {
        const QString text = shipped::plainText(QString::fromUtf8(c.path));
        ASSERT_FALSE(text.isNull()) << c.path;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.mustContain))) << c.path;
        EXPECT_EQ(!text.contains(QStringLiteral("尚未收录")), c.full) << c.path;
    }
}

namespace {

// One reading in a character's mark: "鬆 去声一送 髮乱貌" is the word 鬆 in 去声一送 with its
// sense; the form is empty for the character's own word, the group "本韵"/"本部" for the
// group the document is about.
struct Reading {
    QString form;
    QString group;
    QString sense;
};

struct Mark {
    QString character;
    QList<Reading> readings;
};

QList<Mark> marks(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("(.)〔([^〕]*)〕"));
    static const QRegularExpression group(QStringLiteral("^(本|上|下|去|入|第)"));
    QList<Mark> out;
    for (auto it = mark.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Mark k{m.captured(1), {}};
        for (const QString& part : m.captured(2).split(QStringLiteral("；"))) {
            QStringList words = part.split(' ');
            Reading r;
            if (words.size() > 1 && !group.match(words[0]).hasMatch()) r.form = words.takeFirst();
            r.group = words.takeFirst();
            r.sense = words.join(' ');
            k.readings << r;
        }
        out << k;
    }
    return out;
}

// The group documents of 平水韵 (its 106 groups, not the two further lists) and of 词韵.
QStringList groupDocuments()
{
    QStringList out;
    for (RhymeBookId id : {RhymeBookId::Pingshui, RhymeBookId::Ci}) {
        const RhymeBook& book = rhymeBook(id);
        for (qsizetype i = 0; i < book.groups.size(); ++i)
            if (id != RhymeBookId::Pingshui || i < 106) out += rhymeDocumentPaths(book, book.groups[i]);
    }
    return out;
}

} // namespace

TEST(ShippedRhymeBooks, EveryReadingShowsTheSenseOfItsOwnEntry)
{
    QSet<QString> several, senseless;
    for (const QString& path : groupDocuments()) {
        for (const Mark& m : marks(shipped::documentText(path))) {
            several.insert(m.character);
            bool own = false;
            for (const Reading& r : m.readings) {
                own = own || r.group == QStringLiteral("本韵") || r.group == QStringLiteral("本部");
                if (r.sense.isEmpty()) senseless.insert(m.character);
            }
            if (!own) senseless.insert(m.character);
        }
    }
    ASSERT_GT(several.size(), 3000) << "the marks were not read";
    EXPECT_LE(senseless.size() * 100, several.size()) << senseless.values().join(QString()).left(200).toStdString();

    // Each reading with the sense of its own entry, not of the entry that points to it
    // (行 under 唐 says "伍也…又戶庚…切"; 论 under 谆 "言有理").
    struct Case {
        const char* path;
        const char* text;
    } const cases[] = {
        {"data\\平水韵\\23.rtf", "行〔本韵 行步也"},           // 八庚
        {"data\\平水韵\\83.rtf", "行〔本韵 景迹"},             // 二十四敬
        {"data\\平水韵\\22.rtf", "行〔本韵 伍也"},             // 七阳
        {"data\\平水韵\\13.rtf", "论〔本韵 说也"},             // 十三元
        {"data\\平水韵\\11.rtf", "论〔本韵 言有理"},           // 十一真
        {"data\\平水韵\\01.rtf", "中〔本韵 平也；去声一送 当也〕"},
        {"data\\平水韵\\82.rtf", "相〔本韵 视也"},
        {"data\\平水韵\\22.rtf", "忘〔本韵 遗忘"},             // the 广韵 gives 忘 in 阳 only by 又音
        {"data\\词韵\\11.rtf", "行〔本部 行步也"},
        {"data\\平水韵\\108.rtf", "行〔下平声七阳 伍也；下平声八庚 行步也；去声二十三漾 次第；去声二十四敬 景迹"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(shipped::documentText(QString::fromUtf8(c.path)).contains(QString::fromUtf8(c.text)))
            << c.path << " " << c.text;
}

TEST(ShippedRhymeBooks, WordsTheGuangyunHeadsWithOldFormsStandInTheirGroups)
{
    struct Case {
        const char* path;
        const char* character;
        bool listed;
    } const cases[] = {
        {"data\\平水韵\\13.rtf", "魂", true},  // 䰟
        {"data\\平水韵\\12.rtf", "裙", true},  // 帬
        {"data\\平水韵\\52.rtf", "享", true},  // 亯, 二十二养
        {"data\\平水韵\\67.rtf", "婿", true},  // 壻, 八霁
        {"data\\平水韵\\16.rtf", "砖", true},  // 甎
        {"data\\平水韵\\85.rtf", "嗅", true},  // 齅, 二十六宥
        {"data\\平水韵\\98.rtf", "鳖", true},  // 鼈, 九屑
        {"data\\词韵\\06.rtf", "魂", true},
        // 閒 is 间 in both its readings; 闲 is 閑, level only.
        {"data\\平水韵\\15.rtf", "间", true},
        {"data\\平水韵\\75.rtf", "间", true},
        {"data\\平水韵\\15.rtf", "闲", true},
        {"data\\平水韵\\75.rtf", "闲", false},
        {"data\\平水韵\\108.rtf", "闲", false},
        {"data\\平水韵\\108.rtf", "间", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupCharacters(c.path).contains(QString::fromUtf8(c.character)), c.listed) << c.path << " " << c.character;
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\15.rtf").contains(QStringLiteral("间〔本韵 隙也；去声十六谏 厕也〕")));
}

TEST(ShippedRhymeBooks, OneCharacterForTwoWordsNamesTheOtherWord)
{
    // 听 yǐn ("口大皃") and 胜 xīng ("犬膏臭也") are other characters that simplification wrote
    // alike: not listed. 松 and 鬆, 发 and 髮 are both words a poet means: the other is named.
    struct Case {
        const char* path;
        const char* character;
        bool listed;
    } const cases[] = {
        {"data\\平水韵\\41.rtf", "听", false}, {"data\\平水韵\\42.rtf", "听", false},
        {"data\\平水韵\\24.rtf", "听", true},  {"data\\平水韵\\84.rtf", "听", true},
        {"data\\平水韵\\24.rtf", "胜", false}, {"data\\平水韵\\25.rtf", "胜", true},
        {"data\\词韵\\06a.rtf", "听", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupCharacters(c.path).contains(QString::fromUtf8(c.character)), c.listed) << c.path << " " << c.character;
    const QString dong = shipped::documentText("data\\平水韵\\02.rtf");
    EXPECT_TRUE(dong.contains(QStringLiteral("松〔本韵 木名"))) << "松 in 二冬 shows the sense of 鬆";
    EXPECT_TRUE(dong.contains(QStringLiteral("；鬆 本韵 ")));
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\95.rtf").contains(QStringLiteral("发〔本韵 发起又舒也；髮 本韵 头毛也〕")));
}

TEST(ShippedRhymeBooks, GlossesWriteTodaysForms)
{
    // The old and variant forms the 广韵's glosses use and a reader knows by another form.
    const QString variants = QStringLiteral(
        "疎劒劔鴈猨桮盃隣鬬鬭堦鏁粧幷竝秪牋菓廻逈霑牎窻窓牕煖揔摠虵峯羣畱徧鷄鵰甎椀筭皷躰舩攜觧嵗氷緜棊碁蔴塲飜"
        "醻詠鞵髪斾皃辝妬袴煑麤葅鼄螘甖瑇纔灑滷譍閒");
    QMap<QString, int> found;
    int senses = 0;
    for (const QString& path : groupDocuments())
        for (const Mark& m : marks(shipped::documentText(path)))
            for (const Reading& r : m.readings) {
                ++senses;
                for (const QString& c : shipped::characters(r.sense))
                    if (variants.contains(c)) ++found[c];
            }
    ASSERT_GT(senses, 10000);
    EXPECT_TRUE(found.isEmpty()) << QStringList(found.keys()).join(' ').toStdString();
}

TEST(RhymeBookImport, ReRunReproducesTheCommittedFiles)
{
    // Needs the pinned package in the import cache (tools/import/rhyme_books.py fetches it),
    // node and opencc; skipped without them.
    const QString source = QStringLiteral(VELMORA_SOURCE);
    const QString cache = source + QStringLiteral("/build/import");
    if (!QFileInfo::exists(cache + QStringLiteral("/tshet-uinh-0.15.4.tgz")) || QStandardPaths::findExecutable("opencc").isEmpty()
        || QStandardPaths::findExecutable("node").isEmpty())
        GTEST_SKIP() << "the pinned package, node or opencc is not there: run tools/import/rhyme_books.py once";
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("python3"), {source + QStringLiteral("/tools/import/rhyme_books.py"), QStringLiteral("--check"), cache});
    ASSERT_TRUE(script.waitForFinished(300000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
}
