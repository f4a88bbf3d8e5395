#include "library/tables/appreciation.h"

#include <array>
#include <span>

namespace library {

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The fifth collection: form or tune, a hyphen and the title; the catalogue shows the name.
constexpr std::array<const char*, 31> kFifthRows = {
    "贺新郎-别友", "西江月-秋收起义", "西江月-井冈山", "采桑子-重阳", "减字木兰花-广昌路上",
    "蝶恋花-从汀州向长沙", "渔家傲-反第一次大“围剿”", "渔家傲-反第二次大“围剿”", "菩萨蛮-大柏地",
    "十六字令-三首", "忆秦娥-娄山关", "念奴娇-昆仑", "七律-长征", "清平乐-六盘山", "沁园春-雪",
    "临江仙-给丁玲同志", "七律-人民解放军占领南京", "七律-和柳亚子先生", "浣溪沙-和柳亚子先生",
    "浪淘沙-北戴河", "水调歌头-游泳", "答李淑一", "七律-到韶山", "七律-登庐山", "七律-答友人",
    "七律-和郭沫若同志", "卜算子-咏梅七律", "七律-冬云", "满江红-和郭沫若同志", "贺新郎-读史",
    "念奴娇-鸟儿问答",
};

// 红楼梦诗词鉴赏: the title of each row, which is also its file's base name.
constexpr std::array<const char*, 48> kHongLouRows = {
    "薄命司联语", "分骨肉", "芙蓉女儿诔", "恨无常", "护官符", "花名签令八则", "贾宝玉-红豆曲",
    "贾探春贾宝玉-南柯子", "贾惜春-文章造化", "贾迎春-旷性怡情", "贾元春-题大观园",
    "金陵十二钗又副册判词——“霁月难逢”", "金陵十二钗又副册判词——“枉自温柔和顺”", "李纨-文采风流",
    "林黛玉-葬花吟", "林黛玉-题帕三绝", "乐中悲", "林黛玉-五美吟", "林黛玉-唐多令", "林黛玉-世外仙源",
    "芦雪庵即景联句诗", "谜语十首", "孽海情天联语", "宁国府上房内联语", "薛宝琴-怀古绝句十首",
    "判词“根并荷花一茎香”", "判词“可叹停机德”", "破足道人念的《好了歌》", "贾探春-咏白海棠",
    "秋窗风雨夕", "荣禧堂联语", "史湘云-如梦令", "史湘云-咏白海棠", "世难容", "太虚幻境石牌坊联语",
    "桃花行", "题《金陵十二钗》一绝", "通灵宝玉与金锁铭文", "香菱-咏月三首", "薛宝钗-咏白海棠",
    "薛宝钗-临江仙", "薛宝钗-螃蟹咏", "薛宝琴-西江月", "薛宝钗-凝晖钟瑞", "咏菊花诗十二首",
    "贾宝玉-四时即事", "贾宝玉-姽婳词", "智通寺联语",
};

constexpr int kCoupletRows = 47;
const QChar kAuthorSeparator(0x3000);

struct Collection {
    const char* caption;
    const char* catalogue;
    int rows;
};

constexpr std::array<Collection, kAppreciationCount> kCollections = {{
    {"唐诗鉴赏", "Data\\唐诗鉴赏\\list.txt", 190},
    {"宋词鉴赏", "Data\\宋词鉴赏\\list.txt", 285},
    {"楹联鉴赏", "Data\\楹联鉴赏\\list.txt", kCoupletRows},
    {"元曲鉴赏", "Data\\元曲鉴赏\\list.txt", 301},
    {"vev诗词鉴赏", "Data\\vev诗词鉴赏\\list.txt", static_cast<int>(kFifthRows.size())},
    {"红楼梦诗词鉴赏", "Data\\红楼梦诗词鉴赏\\list.txt", static_cast<int>(kHongLouRows.size())},
}};

const Collection& collection(Appreciation c) { return kCollections[static_cast<int>(c)]; }

std::span<const CatalogueRow> importedRows(Appreciation c)
{
    switch (c) {
    case Appreciation::Tang: return kTangRows;
    case Appreciation::Song: return kSongRows;
    case Appreciation::Qu: return kQuRows;
    default: return {};
    }
}

// "01" to "99", then "100" and up.
QString documentNumber(int row) { return QStringLiteral("%1").arg(row + 1, 2, 10, QChar('0')); }

int findAuthor(std::span<const CatalogueRow> rows, const QString& typed)
{
    for (int p = 0; p < static_cast<int>(rows.size()); ++p)
        if (typed == text(rows[p].author)) return p;
    return -1;
}

} // namespace

QString appreciationCaption(Appreciation c) { return text(collection(c).caption); }
QString appreciationCatalogue(Appreciation c) { return text(collection(c).catalogue); }
int appreciationRowCount(Appreciation c) { return collection(c).rows; }

QStringList appreciationCatalogueLines(Appreciation c)
{
    QStringList lines;
    for (const CatalogueRow& row : importedRows(c)) lines << text(row.caption) + kAuthorSeparator + text(row.author);
    if (c == Appreciation::Couplets)
        for (int k = 0; k < kCoupletRows; ++k) lines << QStringLiteral("楹联 %1").arg(documentNumber(k));
    if (c == Appreciation::Fifth)
        for (const char* name : kFifthRows) lines << text(name);
    if (c == Appreciation::HongLou)
        for (const char* title : kHongLouRows) lines << text(title);
    return lines;
}

QString appreciationDocument(Appreciation c, int row)
{
    if (row < 0 || row >= appreciationRowCount(c)) return QString();
    switch (c) {
    case Appreciation::Tang: return "data\\唐诗鉴赏\\" + documentNumber(row) + ".txt";
    case Appreciation::Song: return "data\\宋词鉴赏\\" + documentNumber(row) + ".txt";
    case Appreciation::Couplets: return "Data\\楹联鉴赏\\" + documentNumber(row) + ".txt";
    case Appreciation::Qu:
        return row == 300 ? QStringLiteral("data\\元曲鉴赏\\000.txt")
                          : QStringLiteral("data\\元曲鉴赏\\%1.txt").arg(row + 1, 3, 10, QChar('0'));
    case Appreciation::Fifth: return "data\\vev诗词鉴赏\\" + text(kFifthRows[row]) + ".txt";
    case Appreciation::HongLou: return "data\\红楼梦诗词鉴赏\\" + text(kHongLouRows[row]) + ".txt";
    }
    return QString();
}

QString catalogueLineAuthor(const QString& line)
{
    const qsizetype at = line.lastIndexOf(kAuthorSeparator);
    return at < 0 ? QString() : line.mid(at + 1);
}

int findTangAuthor(const QString& typed) { return findAuthor(kTangRows, typed); }
int findSongAuthor(const QString& typed) { return findAuthor(kSongRows, typed); }

QString authorKey(Appreciation c, int row)
{
    const std::span<const CatalogueRow> rows = importedRows(c);
    if (c == Appreciation::Qu || row < 0 || row >= static_cast<int>(rows.size())) return QString();
    return text(rows[row].author);
}

QString authorSearchEmptyMessage() { return QStringLiteral("请输入查找作者的姓名"); }

QString authorSearchNotFoundMessage(Appreciation c)
{
    return c == Appreciation::Song ? QStringLiteral("您所输入的作者没有在宋词鉴赏中收藏！")
                                   : QStringLiteral("您所输入的作者没有在唐诗鉴赏中收录！");
}

} // namespace library
