#include "tools/datatree/datatree.h"

#include "common/codec.h"
#include "common/files.h"

#include <stdexcept>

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

// The rhyme books of the panes' context menu, plain text in code page 936. The full texts
// are written into content/ by the rhyme-book import; a book we do not have says so.
struct RhymeBook {
    const char* path;
    const char* missing; // the text when content/ has none
};

const RhymeBook kRhymeBooks[] = {
    {"data\\诗词常识\\平水韵部.txt", nullptr},
    {"data\\诗词常识\\诗韵新编.txt", "诗韵新编\n\n写诗用韵的韵书。本书的全文尚未收录。\n"},
    {"data\\诗词常识\\词韵简编.txt", nullptr},
    {"data\\诗词常识\\红袖曲韵.txt", "红袖曲韵\n\n作曲（散曲）用韵的韵书。本书的全文尚未收录。\n"},
    {"data\\诗词常识\\中华新韵.txt", nullptr},
};

} // namespace

void writeAssistantFiles(DataTree& tree)
{
    for (const ViewFile& view : kViewFiles)
        tree.seedUserFile(QString::fromUtf8(view.path), documentRtf(QString::fromUtf8(view.text)));
    for (const RhymeBook& book : kRhymeBooks) {
        const QString path = QString::fromUtf8(book.path);
        QString text = tree.content(path);
        if (text.isNull() && book.missing) text = QString::fromUtf8(book.missing);
        if (text.isNull()) throw std::runtime_error("missing content for " + path.toStdString());
        tree.writeShipped(path, files::crlfText(text));
    }
}
