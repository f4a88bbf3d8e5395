/*
 * Holds the static tables of the four rhyme books, their six text sizes and the lookups that turn
 * tab, combo and radio positions into table rows. Each book carries two name strings, its data
 * folder, the layout its tab shows, whether its groups choose their own panels, and its group
 * list. Each group carries a caption, a file stem and a layout; the layout decides whether one
 * document or two are loaded. Position lookups return nullptr out of range, which the handlers
 * treat as nothing to do.
 */
#include "metre/tables/rhyme_books.h"

#include <iterator>

namespace metre {
namespace {

// 108 groups with stems "01" to "108", all Whole. Each loads one document into yunbu, e.g.
// position 107 gives "data\平水韵\108.rtf". Stems past 99 have three digits, so paths differ in
// length.
constexpr RhymeGroup kPingshui[] = {
    {"[上平声]一东", "01", RhymeLayout::Whole},
    {"[上平声]二冬", "02", RhymeLayout::Whole},
    {"[上平声]三江", "03", RhymeLayout::Whole},
    {"[上平声]四支", "04", RhymeLayout::Whole},
    {"[上平声]五微", "05", RhymeLayout::Whole},
    {"[上平声]六鱼", "06", RhymeLayout::Whole},
    {"[上平声]七虞", "07", RhymeLayout::Whole},
    {"[上平声]八齐", "08", RhymeLayout::Whole},
    {"[上平声]九佳", "09", RhymeLayout::Whole},
    {"[上平声]十灰", "10", RhymeLayout::Whole},
    {"[上平声]十一真", "11", RhymeLayout::Whole},
    {"[上平声]十二文", "12", RhymeLayout::Whole},
    {"[上平声]十三元", "13", RhymeLayout::Whole},
    {"[上平声]十四寒", "14", RhymeLayout::Whole},
    {"[上平声]十五删", "15", RhymeLayout::Whole},
    {"[下平声]一先", "16", RhymeLayout::Whole},
    {"[下平声]二萧", "17", RhymeLayout::Whole},
    {"[下平声]三肴", "18", RhymeLayout::Whole},
    {"[下平声]四豪", "19", RhymeLayout::Whole},
    {"[下平声]五歌", "20", RhymeLayout::Whole},
    {"[下平声]六麻", "21", RhymeLayout::Whole},
    {"[下平声]七阳", "22", RhymeLayout::Whole},
    {"[下平声]八庚", "23", RhymeLayout::Whole},
    {"[下平声]九青", "24", RhymeLayout::Whole},
    {"[下平声]十蒸", "25", RhymeLayout::Whole},
    {"[下平声]十一尤", "26", RhymeLayout::Whole},
    {"[下平声]十二侵", "27", RhymeLayout::Whole},
    {"[下平声]十三覃", "28", RhymeLayout::Whole},
    {"[下平声]十四盐", "29", RhymeLayout::Whole},
    {"[下平声]十五咸", "30", RhymeLayout::Whole},
    {"[上声]一董", "31", RhymeLayout::Whole},
    {"[上声]二肿", "32", RhymeLayout::Whole},
    {"[上声]三讲", "33", RhymeLayout::Whole},
    {"[上声]四纸", "34", RhymeLayout::Whole},
    {"[上声]五尾", "35", RhymeLayout::Whole},
    {"[上声]六语", "36", RhymeLayout::Whole},
    {"[上声]七雨", "37", RhymeLayout::Whole},
    {"[上声]八荠", "38", RhymeLayout::Whole},
    {"[上声]九蟹", "39", RhymeLayout::Whole},
    {"[上声]十贿", "40", RhymeLayout::Whole},
    {"[上声]十一轸", "41", RhymeLayout::Whole},
    {"[上声]十二吻", "42", RhymeLayout::Whole},
    {"[上声]十三阮", "43", RhymeLayout::Whole},
    {"[上声]十四旱", "44", RhymeLayout::Whole},
    {"[上声]十五潸", "45", RhymeLayout::Whole},
    {"[上声]十六铣", "46", RhymeLayout::Whole},
    {"[上声]十七筱", "47", RhymeLayout::Whole},
    {"[上声]十八巧", "48", RhymeLayout::Whole},
    {"[上声]十九皓", "49", RhymeLayout::Whole},
    {"[上声]二十哿", "50", RhymeLayout::Whole},
    {"[上声]二十一马", "51", RhymeLayout::Whole},
    {"[上声]二十二养", "52", RhymeLayout::Whole},
    {"[上声]二十三梗", "53", RhymeLayout::Whole},
    {"[上声]二十四迥", "54", RhymeLayout::Whole},
    {"[上声]二十五有", "55", RhymeLayout::Whole},
    {"[上声]二十六寝", "56", RhymeLayout::Whole},
    {"[上声]二十七感", "57", RhymeLayout::Whole},
    {"[上声]二十八琰", "58", RhymeLayout::Whole},
    {"[上声]二十九槛", "59", RhymeLayout::Whole},
    {"[去声]一送", "60", RhymeLayout::Whole},
    {"[去声]二宋", "61", RhymeLayout::Whole},
    {"[去声]三绛", "62", RhymeLayout::Whole},
    {"[去声]四置", "63", RhymeLayout::Whole},
    {"[去声]五未", "64", RhymeLayout::Whole},
    {"[去声]六御", "65", RhymeLayout::Whole},
    {"[去声]七遇", "66", RhymeLayout::Whole},
    {"[去声]八霁", "67", RhymeLayout::Whole},
    {"[去声]九泰", "68", RhymeLayout::Whole},
    {"[去声]十卦", "69", RhymeLayout::Whole},
    {"[去声]十一队", "70", RhymeLayout::Whole},
    {"[去声]十二震", "71", RhymeLayout::Whole},
    {"[去声]十三问", "72", RhymeLayout::Whole},
    {"[去声]十四愿", "73", RhymeLayout::Whole},
    {"[去声]十五翰", "74", RhymeLayout::Whole},
    {"[去声]十六谏", "75", RhymeLayout::Whole},
    {"[去声]十七霰", "76", RhymeLayout::Whole},
    {"[去声]十八啸", "77", RhymeLayout::Whole},
    {"[去声]十九效", "78", RhymeLayout::Whole},
    {"[去声]二十号", "79", RhymeLayout::Whole},
    {"[去声]二十一个", "80", RhymeLayout::Whole},
    {"[去声]二十二驾", "81", RhymeLayout::Whole},
    {"[去声]二十三漾", "82", RhymeLayout::Whole},
    {"[去声]二十四敬", "83", RhymeLayout::Whole},
    {"[去声]二十五径", "84", RhymeLayout::Whole},
    {"[去声]二十六宥", "85", RhymeLayout::Whole},
    {"[去声]二十七沁", "86", RhymeLayout::Whole},
    {"[去声]二十八勘", "87", RhymeLayout::Whole},
    {"[去声]二十九艳", "88", RhymeLayout::Whole},
    {"[去声]三十陷", "89", RhymeLayout::Whole},
    {"[入声]一屋", "90", RhymeLayout::Whole},
    {"[入声]二沃", "91", RhymeLayout::Whole},
    {"[入声]三觉", "92", RhymeLayout::Whole},
    {"[入声]四质", "93", RhymeLayout::Whole},
    {"[入声]五物", "94", RhymeLayout::Whole},
    {"[入声]六月", "95", RhymeLayout::Whole},
    {"[入声]七曷", "96", RhymeLayout::Whole},
    {"[入声]八黠", "97", RhymeLayout::Whole},
    {"[入声]九屑", "98", RhymeLayout::Whole},
    {"[入声]十药", "99", RhymeLayout::Whole},
    {"[入声]十一陌", "100", RhymeLayout::Whole},
    {"[入声]十二锡", "101", RhymeLayout::Whole},
    {"[入声]十三职", "102", RhymeLayout::Whole},
    {"[入声]十四缉", "103", RhymeLayout::Whole},
    {"[入声]十五合", "104", RhymeLayout::Whole},
    {"[入声]十六叶", "105", RhymeLayout::Whole},
    {"[入声]十七洽", "106", RhymeLayout::Whole},
    {"[入声字]古为仄声，今为平声", "107", RhymeLayout::Whole},
    {"[可平可仄]", "108", RhymeLayout::Whole},
};

// 19 groups: the first 14 are Halves (two documents, for pingsheng and zesheng), the last five
// Whole. Because this is the only book whose groups choose their own panels, picking position 14
// (stem "15") hides yun1 and yun2, shows yun3 and loads "data\词韵\15.rtf" into yunbu.
constexpr RhymeGroup kCi[] = {
    {"[平仄]东冬董肿送宋韵", "01", RhymeLayout::Halves},
    {"[平仄]江阳讲养绛漾韵", "02", RhymeLayout::Halves},
    {"[平仄]支微齐灰[半]纸尾荠贿[半]未霁泰[半]队[半]韵", "03", RhymeLayout::Halves},
    {"[平仄]鱼虞语麌御遇韵", "04", RhymeLayout::Halves},
    {"[平仄]佳(半)灰(半)蟹贿(半)泰(半)卦(半)队(半)韵", "05", RhymeLayout::Halves},
    {"[平仄]真文元(半)轸吻阮(半)震问愿(半)韵", "06", RhymeLayout::Halves},
    {"[平仄]元(半)寒删先阮(半)旱潸铣愿(半)翰谏霰韵", "07", RhymeLayout::Halves},
    {"[平仄]萧肴豪筱巧皓啸效号韵", "08", RhymeLayout::Halves},
    {"[平仄]歌个韵", "09", RhymeLayout::Halves},
    {"[平仄]佳(半)麻马卦(半)(礻马)韵", "10", RhymeLayout::Halves},
    {"[平仄]庚青蒸梗迥敬径韵", "11", RhymeLayout::Halves},
    {"[平仄]尤有宥韵", "12", RhymeLayout::Halves},
    {"[平仄]侵寝沁韵", "13", RhymeLayout::Halves},
    {"[平仄]覃盐咸感俭勘艳陷韵", "14", RhymeLayout::Halves},
    {"[入声]屋沃韵", "15", RhymeLayout::Whole},
    {"[入声]觉药韵", "16", RhymeLayout::Whole},
    {"[入声]质陌锡职缉韵", "17", RhymeLayout::Whole},
    {"[入声]物月曷黠屑叶韵", "18", RhymeLayout::Whole},
    {"[入声]合洽韵", "19", RhymeLayout::Whole},
};

// All 19 groups are Halves. Position 0 loads "data\曲韵\01.rtf" into pingsheng and "data\曲韵\01a.rtf"
// into zesheng.
constexpr RhymeGroup kQu[] = {
    {"一、东钟韵", "01", RhymeLayout::Halves},
    {"二、江阳韵", "02", RhymeLayout::Halves},
    {"三、支思韵", "03", RhymeLayout::Halves},
    {"四、齐微韵", "04", RhymeLayout::Halves},
    {"五、鱼模韵", "05", RhymeLayout::Halves},
    {"六、皆来韵", "06", RhymeLayout::Halves},
    {"七、真文韵", "07", RhymeLayout::Halves},
    {"八、寒山韵", "08", RhymeLayout::Halves},
    {"九、桓欢韵", "09", RhymeLayout::Halves},
    {"十、先天韵", "10", RhymeLayout::Halves},
    {"十一、萧豪韵", "11", RhymeLayout::Halves},
    {"十二、歌戈韵", "12", RhymeLayout::Halves},
    {"十三、家麻韵", "13", RhymeLayout::Halves},
    {"十四、车遮韵", "14", RhymeLayout::Halves},
    {"十五、庚青韵", "15", RhymeLayout::Halves},
    {"十六、尤侯韵", "16", RhymeLayout::Halves},
    {"十七、监咸韵", "17", RhymeLayout::Halves},
    {"十八、谦纤韵", "18", RhymeLayout::Halves},
    {"十九、侵寻韵", "19", RhymeLayout::Halves},
};

// 14 groups, all Halves. Several captions end with a blank, which rhymeCaptions passes on as
// written.
constexpr RhymeGroup kXin[] = {
    {"一、麻 a、ia、ua ", "01", RhymeLayout::Halves},
    {"二、波 o、e、uo ", "02", RhymeLayout::Halves},
    {"三、皆 ie üe ", "03", RhymeLayout::Halves},
    {"四、开 ai uai ", "04", RhymeLayout::Halves},
    {"五、微 ei ui ", "05", RhymeLayout::Halves},
    {"六、豪 ao iao ", "06", RhymeLayout::Halves},
    {"七、尤 ou iu ", "07", RhymeLayout::Halves},
    {"八、寒 an ian uan üan ", "08", RhymeLayout::Halves},
    {"九、文 en in un ün ", "09", RhymeLayout::Halves},
    {"十、唐 ang iang uang ", "10", RhymeLayout::Halves},
    {"十一、庚 eng ing ong iong ", "11", RhymeLayout::Halves},
    {"十二、齐 i er ü ", "12", RhymeLayout::Halves},
    {"十三、支 （-i）零韵母", "13", RhymeLayout::Halves},
    {"十四、姑 u ", "14", RhymeLayout::Halves},
};
// Row order is the tab order and the RhymeBookId order. suiTabControl1Change uses the tab both as
// RhymeBookId(tab) and as the index into s1 to s4, so moving a row desynchronises tabs, combos and
// the s1Change to s4Change ids. Only 词韵 has its groups choose panels; the others keep their tab's
// layout for every group.
constexpr RhymeBook kBooks[] = {
    {"平水", "平水韵", "data\\平水韵", RhymeLayout::Whole, false, kPingshui},
    {"词韵", "词韵", "data\\词韵", RhymeLayout::Halves, true, kCi},
    {"曲韵", "曲韵", "data\\曲韵", RhymeLayout::Halves, false, kQu},
    {"新韵", "新韵", "data\\新韵", RhymeLayout::Halves, false, kXin},
};

// Sizes by radio position: suiRadioButton4 is position 0 and gives 10, suiRadioButton9 is position
// 5 and gives 25, in steps of 3. The count must stay six to match the radios.
constexpr int kSizes[] = {10, 13, 16, 19, 22, 25};

} // namespace

std::span<const RhymeBook> rhymeBooks() { return kBooks; }

// Indexes kBooks by the enumerator's value, so the enum's order must stay that of kBooks.
const RhymeBook& rhymeBook(RhymeBookId id) { return kBooks[static_cast<int>(id)]; }

// A tab of -1 (none selected) or 4 and above gives nullptr.
const RhymeBook* rhymeBookAt(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(std::size(kBooks))) return nullptr;
    return &kBooks[tab];
}

// A combo position of -1 gives nullptr, and loadRhymeGroup then returns with every view untouched.
const RhymeGroup* rhymeGroup(const RhymeBook& book, int position)
{
    if (position < 0 || position >= static_cast<int>(book.groups.size())) return nullptr;
    return &book.groups[position];
}

// Captions come in group order, so caption line p names the group that rhymeGroup returns for
// position p.
QStringList rhymeCaptions(const RhymeBook& book)
{
    QStringList captions;
    for (const RhymeGroup& group : book.groups) captions << tableText(group.caption);
    return captions;
}

// A Whole group gives one path, e.g. "data\平水韵\01.rtf". A Halves group gives two, e.g.
// "data\词韵\01.rtf" then "data\词韵\01a.rtf". loadRhymeGroup loads these by index into yunbu, or into
// pingsheng then zesheng, so the path count must equal the view count its layout picks.
QStringList rhymeDocumentPaths(const RhymeBook& book, const RhymeGroup& group)
{
    const QString base = tableText(book.folder) + '\\' + tableText(group.stem);
    if (group.layout == RhymeLayout::Whole) return {base + ".rtf"};
    return {base + ".rtf", base + "a.rtf"};
}

// Callers index this by radio position 0 to 5 without a bounds check.
std::span<const int> rhymeTextSizes() { return kSizes; }

} // namespace metre
