#include "tools/datatree/datatree.h"

#include "assistant/tables/pattern_tables.h"
#include "common/codec.h"
#include "common/files.h"

#include <QFile>
#include <stdexcept>

namespace {

// Each tab's combo box starts on its first entry (the stored positions default to 0), so
// each pattern pane starts with that entry's pattern document, the one picking it loads.
struct ViewFile {
    const char* path;
    tonwick::Book book;
};

const ViewFile kViewFiles[] = {
    {"tem\\shiwen.dat", tonwick::Book::Couplets},
    {"tem\\shiwen1.dat", tonwick::Book::Verse},
    {"tem\\shiwen2.dat", tonwick::Book::Ci},
    {"tem\\shiwen3.dat", tonwick::Book::Qu},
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
    for (const ViewFile& view : kViewFiles) {
        QFile document(tree.realPath(tonwick::patternDocument(view.book, 0)));
        if (!document.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing the first pattern document of " + std::string(view.path));
        tree.seedUserFile(QString::fromUtf8(view.path), document.readAll());
    }
    for (const RhymeBook& book : kRhymeBooks) {
        const QString path = QString::fromUtf8(book.path);
        QString text = tree.content(path);
        if (text.isNull() && book.missing) text = QString::fromUtf8(book.missing);
        if (text.isNull()) throw std::runtime_error("missing content for " + path.toStdString());
        tree.writeShipped(path, files::crlfText(text));
    }
}
