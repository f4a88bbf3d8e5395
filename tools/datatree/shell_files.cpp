// The files start-up reads that are not pattern-book data: the empty user stores, the eight
// drafts, the version history, the pages opened by default and the
// reading lists' catalogues.
#include "tools/datatree/datatree.h"

#include "common/codec.h"
#include "common/files.h"
#include "common/user_lists.h"
#include "shell/tables/working_folder.h"

#include <stdexcept>

namespace {

const char* const versionHistory =
    "Velmora 版本历史\r\n"
    "\r\n"
    "6.2\r\n"
    "  诗词创作：八个草稿页，可设字体、字号、颜色与对齐，随时保存、打印、统计字数，并可发送到“我的作品”。\r\n"
    "  格律图谱：对联、律诗绝句、常用词谱、常用曲谱与钦定词谱，可按词牌名查找；四部韵书，六种字号。\r\n"
    "  我的作品与格律收藏：八个可自行命名的作品分类，个人资料、签名与头像。\r\n"
    "  阅读：学术理论、诗文鉴赏、中华文库、常用典故、名家文集、常用信息；尚未收录的篇目，打开时会如实说明。\r\n"
    "  启动时恢复上次的界面：草稿、格律图谱、韵部、阅读窗口、字体与选择。\r\n"
    "  退出时只写回有改动的文件；保存失败时说明原因，所写的文字另存一份并告知位置。\r\n";

} // namespace

void writeShellFiles(DataTree& tree)
{
    // Stores: list files and their slot folders
    for (int c = 0; c <= 8; ++c) {
        const userlists::UserList store = c == 0 ? userlists::UserList::favourites() : userlists::UserList::works(c);
        tree.seedUserFile(store.listFile(), QByteArray());
        for (int field = 0; field < store.fieldCount(); ++field) {
            const QString slot = *store.slotFile(field, 0);
            tree.makeFolder(slot.left(slot.lastIndexOf('\\')));
        }
    }

    // Drafts
    for (int i = 1; i <= workfolder::kDrafts; ++i) tree.seedUserFile(workfolder::draftPath(i), documentRtf(QString()));

    // The UI state files are written last, from the shipped documents (first_start.cpp).

    tree.writeShipped(QStringLiteral("version.txt"), cp936::encode(QString::fromUtf8(versionHistory)));

    // The pages the program opens by itself (news page, link page, novel page), so that a
    // first start without a network shows finished pages. The news page carries the
    // version history as version.txt has it.
    QString news = tree.content(QStringLiteral("data/网页/news.htm"));
    QString history = QString::fromUtf8(versionHistory);
    history.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    news.replace(QStringLiteral("<!-- version history -->"), history.trimmed().toHtmlEscaped());
    const QString links = tree.content(QStringLiteral("data/网页/links.htm"));
    if (news.isEmpty() || links.isEmpty()) throw std::runtime_error("the shipped pages are missing from content/");
    tree.writeShipped(QStringLiteral("data\\网页\\news.htm"), news.toUtf8());
    tree.writeShipped(QStringLiteral("data\\网页\\links.htm"), links.toUtf8());

    // Catalogues of the reading lists; the library itself comes later.
    tree.makeFolder(QStringLiteral("data")); // the catalogues spell it "Data", the documents "data"
    for (workfolder::ReadingList list : workfolder::readingLists()) {
        // The allusion and information lists are written with their documents.
        if (list == workfolder::ReadingList::Allusions || list == workfolder::ReadingList::Information) continue;
        tree.writeCatalogue(workfolder::readingCatalogue(list), {});
    }
}
