// The shipped texts read as poets know them, checked over the generated working folder: the
// lines that the open data or its conversion spoils arrive mended, and the poems of the
// authors' collections and the appreciations carry no note of a modern editor.
#include "tests/metre_content/shipped_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString shippedText(const QString& programPath)
{
    return programPath.endsWith(QStringLiteral(".rtf")) ? shipped::documentText(programPath)
                                                        : shipped::plainText(programPath);
}

struct Erratum {
    QString wrong;
    QString right;
};

// The errata table the import applies (tools/import/variants.py): each row as the data reads
// the line and as the shipped text must read it.
QList<Erratum> errataTable()
{
    QFile f(QStringLiteral(VELMORA_SOURCE) + QStringLiteral("/tools/import/variants.py"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\nERRATA = ["));
    const qsizetype end = text.indexOf(QStringLiteral("\n]\n"), start);
    if (start < 0 || end < 0) return {};
    static const QRegularExpression row(QStringLiteral("^    \\('([^']+)', '([^']+)', '[^']+'\\),$"),
                                        QRegularExpression::MultilineOption);
    QList<Erratum> out;
    for (auto it = row.globalMatch(text.mid(start, end - start)); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(1), m.captured(2)});
    }
    return out;
}

// Every document of the generated working folder that holds poems or quotes them: the plain
// texts of the library and the example documents of the charts.
QStringList shippedDocuments()
{
    QStringList out;
    const QString data = QStringLiteral(VELMORA_DIST) + QStringLiteral("/data");
    QDirIterator it(data, {"*.txt", "*.rtf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString program = QStringLiteral("data\\") + QDir(data).relativeFilePath(path).replace('/', '\\');
        if (path.endsWith(QStringLiteral(".rtf")) && !program.contains(QStringLiteral("\\例"))) continue;
        out << shippedText(program);
    }
    return out;
}

} // namespace

TEST(ShippedTexts, FamousLinesReadAsPoetsKnowThem)
{
    struct Case {
        const char* path;
        const char* right;
        const char* wrong;
    };
    const Case cases[] = {
        {"data\\名家文集\\唐代\\杜牧全集.txt", "千里莺啼绿映红", "绿映江"},
        {"data\\名家文集\\唐代\\刘禹锡全集.txt", "山形依旧枕寒流", "枕江流"},
        {"data\\唐诗鉴赏\\54.txt", "山形依旧枕寒流", "枕江流"},
        {"data\\唐诗鉴赏\\68.txt", "忽如一夜春风来", "忽然一夜"},
        {"data\\名家文集\\唐代\\岑参诗全集.txt", "忽如一夜春风来", "忽然一夜"},
        {"data\\名家文集\\唐代\\李商隐全集.txt", "分曹射覆蜡灯红", "射复"},
        {"data\\联律图谱\\例三\\06.rtf", "分曹射覆蜡灯红", "射复"},
        {"data\\常用词谱\\例一\\玉漏迟.rtf", "孤兔凄凉照水", "孤免"},
        {"data\\名家文集\\宋代\\吴文英词全集.txt", "孤兔凄凉照水", "孤免"},
        {"data\\常用词谱\\例一\\水龙吟.rtf", "栏干拍遍", "栏杆"},
        {"data\\诗词常识\\中国经典诗词名句\\友谊爱情.txt", "天涯若比邻", "比隣"},
        {"data\\对联常识\\03.txt", "天涯若比邻", "比隣"},
        {"data\\中华文库\\经学宝库\\中庸.txt", "无不覆帱", "复帱"},
        {"data\\名家文集\\唐代\\李白诗全集.txt", "床前明月光", "床前看月光"},
        {"data\\名家文集\\唐代\\李白诗全集.txt", "举头望明月", "举头望山月"},
        {"data\\名家文集\\唐代\\王维诗全集.txt", "渭城朝雨", "谓城"},
        {"data\\名家文集\\唐代\\杜牧全集.txt", "银烛秋光冷画屏", "红烛秋光"},
        {"data\\名家文集\\唐代\\贺知章诗全集.txt", "乡音无改鬓毛衰", "乡音难改"},
        // A collation note that broke a line of 秦妇吟 in two; a manuscript's slip read as corrected.
        {"data\\名家文集\\唐代\\韦庄全集.txt", "轰轰崐崐乾坤动，万马雷声从地涌。", "陈寅恪"},
        {"data\\名家文集\\唐代\\韦庄全集.txt", "长安寂寂今何有？", "金（今）"},
        // A traditional variant after its line.
        {"data\\名家文集\\唐代\\元稹全集.txt", "千重密叶侵阶绿，万朵闲花向日红。（万 一作：百）", "万（一作"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        const QString text = shippedText(path);
        ASSERT_FALSE(text.isNull()) << "missing: " << c.path;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.right))) << c.path << " lacks " << c.right;
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.wrong))) << c.path << " still reads " << c.wrong;
    }

    // Every row of the errata table over the whole working folder: its line stands mended in a
    // shipped document, and the spoiled reading in none.
    const QList<Erratum> errata = errataTable();
    ASSERT_GT(errata.size(), 100) << "the errata table of tools/import/variants.py was not read";
    const QStringList documents = shippedDocuments();
    ASSERT_GT(documents.size(), 1000);
    QStringList faults;
    for (const Erratum& e : errata) {
        bool mended = false;
        bool spoiled = false;
        for (const QString& text : documents) {
            mended = mended || text.contains(e.right);
            spoiled = spoiled || text.contains(e.wrong);
        }
        if (!mended) faults << "no document reads " + e.right;
        if (spoiled) faults << "a document still reads " + e.wrong;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(ShippedTexts, PoemsCarryNoModernEditorsNotes)
{
    // A collation note 「（「七架」，陈寅恪校作「七萃」。）」, an editor's word 「项校作」,
    // 「游国恩先生云」, a footnote's marker 〔一〕 or 〖1〗, a correction left beside its
    // character 「〔吕〕（侣）」, a note the data broke into lines of its own 「）万马雷声」.
    static const QRegularExpression note(QStringLiteral(
        "（「|校作|先生云|〔[一二三四五六七八九十○]+〕|〖[0-9一二三四五六七八九十甲乙丙丁戊己庚辛壬]|〕（|^）|（按："),
        QRegularExpression::MultilineOption);
    // A traditional variant stands only after its line: 「（万 一作：百）」 at a line's end.
    static const QRegularExpression variantInside(QStringLiteral("（[^（）]*一作[^（）]*）(?!$)"),
                                                  QRegularExpression::MultilineOption);
    int documents = 0;
    QStringList faults;
    for (const char* folder : {"名家文集", "唐诗鉴赏"}) {
        QDirIterator it(QStringLiteral(VELMORA_SOURCE) + QStringLiteral("/content/data/") + QString::fromUtf8(folder),
                        {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString program = QStringLiteral("data\\") + QString::fromUtf8(folder) + '\\' +
                QDir(QStringLiteral(VELMORA_SOURCE) + QStringLiteral("/content/data/") + QString::fromUtf8(folder))
                    .relativeFilePath(source)
                    .replace('/', '\\');
            const QString text = shipped::plainText(program);
            if (text.isNull()) {
                faults << "missing: " + program;
                continue;
            }
            ++documents;
            const QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                      .section(QStringLiteral("\n出处："), 0, 0);
            if (const auto m = note.match(lines); m.hasMatch()) faults << program + ": " + m.captured();
            if (const auto m = variantInside.match(lines); m.hasMatch()) faults << program + ": " + m.captured();
        }
    }
    EXPECT_GT(documents, 190 + 100); // the Tang appreciations and the collections the data holds
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join('\n').toStdString();
}
