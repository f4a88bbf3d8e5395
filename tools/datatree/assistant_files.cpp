#include "tools/datatree/datatree.h"

#include "common/codec.h"
#include "common/files.h"

namespace {

// The text of each pattern pane at the first start, until the user picks an entry.
struct ViewFile {
    const char* path;
    const char* text;
};

const ViewFile kViewFiles[] = {
    {"tem\\shiwen.dat", "联谱\n\n在上方的列表中选一种对联格式，它的格律就显示在这里。"},
    {"tem\\shiwen1.dat", "诗谱\n\n在上方的列表中选一种律诗或绝句的格式，它的格律就显示在这里。"},
    {"tem\\shiwen2.dat", "词谱\n\n在上方的列表中选一个词牌，它的格律就显示在这里；也可以在下方输入词牌名或别名查找。"},
    {"tem\\shiwen3.dat", "曲谱\n\n在上方的列表中选一个曲牌，它的格律就显示在这里。"},
};

// The rhyme books of the panes' context menu, plain text in code page 936. Where the
// full text is not at hand, the file says what the book is and that it is not included.
struct RhymeBook {
    const char* path;
    const char* text;
};

const RhymeBook kRhymeBooks[] = {
    {"data\\诗词常识\\平水韵部.txt",
     "平水韵部\n"
     "\n"
     "平水韵共一百零六韵，写作近体诗的用韵依据。本文件列出韵目；各韵所收的字尚未收录。\n"
     "\n"
     "上平声：一东 二冬 三江 四支 五微 六鱼 七虞 八齐 九佳 十灰 十一真 十二文 十三元 十四寒 十五删\n"
     "下平声：一先 二萧 三肴 四豪 五歌 六麻 七阳 八庚 九青 十蒸 十一尤 十二侵 十三覃 十四盐 十五咸\n"
     "上声：一董 二肿 三讲 四纸 五尾 六语 七麌 八荠 九蟹 十贿 十一轸 十二吻 十三阮 十四旱 十五潸 十六铣 十七筱 "
     "十八巧 十九皓 二十哿 二十一马 二十二养 二十三梗 二十四迥 二十五有 二十六寝 二十七感 二十八琰 二十九豏\n"
     "去声：一送 二宋 三绛 四寘 五未 六御 七遇 八霁 九泰 十卦 十一队 十二震 十三问 十四愿 十五翰 十六谏 十七霰 "
     "十八啸 十九效 二十号 二十一个 二十二祃 二十三漾 二十四敬 二十五径 二十六宥 二十七沁 二十八勘 二十九艳 三十陷\n"
     "入声：一屋 二沃 三觉 四质 五物 六月 七曷 八黠 九屑 十药 十一陌 十二锡 十三职 十四缉 十五合 十六叶 十七洽\n"},
    {"data\\诗词常识\\诗韵新编.txt",
     "诗韵新编\n"
     "\n"
     "写诗用韵的韵书。本书的全文尚未收录。\n"},
    {"data\\诗词常识\\词韵简编.txt",
     "词韵简编\n"
     "\n"
     "填词用韵的韵书。本书的全文尚未收录。\n"},
    {"data\\诗词常识\\红袖曲韵.txt",
     "红袖曲韵\n"
     "\n"
     "作曲（散曲）用韵的韵书。本书的全文尚未收录。\n"},
    {"data\\诗词常识\\中华新韵.txt",
     "中华新韵\n"
     "\n"
     "以普通话读音为准的新韵，分为十四韵。本文件列出韵目；各韵所收的字尚未收录。\n"
     "\n"
     "一麻 二波 三皆 四开 五微 六豪 七尤 八寒 九文 十唐 十一庚 十二齐 十三支 十四姑\n"},
};

} // namespace

void writeAssistantFiles(DataTree& tree)
{
    for (const ViewFile& view : kViewFiles)
        tree.seedUserFile(QString::fromUtf8(view.path), documentRtf(QString::fromUtf8(view.text)));
    for (const RhymeBook& book : kRhymeBooks)
        tree.writeShipped(QString::fromUtf8(book.path), files::crlfText(QString::fromUtf8(book.text)));
}
