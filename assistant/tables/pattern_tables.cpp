#include "assistant/tables/pattern_tables.h"

#include <iterator>

namespace tonwick {
namespace {

constexpr const char* kCouplets[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24",
    "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35",
};

constexpr const char* kVerse[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
    "13", "14", "15", "16",
};

// The tune name is the document's name. The last two rows are the tunes the shared
// catalogue lists after 安公子; their documents are those of Velmora's common ci-tune book.
constexpr const char* kCi[] = {
    "十六字令", "忆江南", "捣练子", "忆王孙", "调笑令", "如梦令",
    "长相思", "相见欢", "醉太平", "点绛唇", "昭君怨", "生查子",
    "浣溪沙", "菩萨蛮", "卜算子", "采桑子", "减字木兰花", "诉衷情",
    "好事近", "谒金门", "画堂春", "荆州亭", "误佳期", "清平乐",
    "忆秦娥", "更漏子", "阮郎归", "桃源忆故人", "山花子", "人月圆",
    "眼儿媚", "柳梢青", "贺圣朝", "西江月", "惜分飞", "多丽",
    "春风袅娜", "过秦楼", "疏影", "夺锦标", "薄幸", "望海潮",
    "摸鱼儿", "贺新郎", "南浦", "沁园春", "永遇乐", "绮罗香",
    "喜迁莺", "雨霖铃", "瑞鹤仙", "齐天乐", "水龙吟", "桂枝香",
    "念奴娇", "翠楼吟", "庆春泽", "东风第一枝", "解语花", "陌上花",
    "瑶台聚八仙", "琐窗寒", "换巢鸾凤", "昼夜乐", "双双燕", "暗香",
    "八声甘州", "声声慢", "烛影摇红", "凤凰台上忆吹箫", "满庭芳", "水调歌头",
    "玉漏迟", "满江红", "潇湘夜雨", "洞仙歌", "蓦山溪", "祝英台近",
    "御街行", "离亭燕", "风入松", "何满子", "千秋岁", "江城子",
    "天仙子", "青玉案", "解佩令", "锦缠道", "苏幕遮", "定风波",
    "渔家傲", "感皇恩", "临江仙", "一剪梅", "蝶恋花", "踏莎行",
    "小重山", "一斛珠", "鹊桥仙", "玉楼春", "南乡子", "虞美人",
    "鹧鸪天", "浪淘沙", "南歌子", "醉花阴", "河传", "安公子",
    "二郎神", "少年游",
};

constexpr const char* kQu[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24",
    "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36",
    "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47", "48",
    "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60",
    "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72",
    "73", "74", "75", "76", "77", "78", "79", "80", "81", "82", "83", "84",
    "85", "86", "87", "88", "89", "90", "91", "92", "93", "94", "95", "96",
    "97", "98", "99", "100", "101", "102", "103", "104", "105", "106",
};

static_assert(std::size(kCouplets) == 35);
static_assert(std::size(kVerse) == 16);
static_assert(std::size(kCi) == 110);
static_assert(std::size(kQu) == 106);

constexpr BookTable kBooks[kBookCount] = {
    {"联谱", "data\\联律图谱\\list.txt", "data\\联律图谱\\格律", kCouplets},
    {"诗谱", "data\\律诗绝句\\list.txt", "data\\律诗绝句\\格律", kVerse},
    {"词谱", "data\\常用词谱\\list.txt", "data\\常用词谱\\格律", kCi},
    {"曲谱", "data\\常用曲谱\\list.txt", "data\\常用曲谱\\格律", kQu},
};

} // namespace

const BookTable& bookTable(Book book) { return kBooks[static_cast<int>(book)]; }

QString patternDocument(Book book, int position)
{
    const BookTable& table = bookTable(book);
    // An unsigned test, so that -1 falls outside every table.
    if (static_cast<unsigned>(position) >= table.stems.size()) return QString();
    return tableText(table.folder) + '\\' + tableText(table.stems[position]) + QStringLiteral(".rtf");
}

} // namespace tonwick
