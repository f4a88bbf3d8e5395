// The files start-up reads that are not pattern-book data: the empty user stores, the eight
// drafts, the UI state files, the version history, the pages opened by default and the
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
    "  程序在新的界面库上重写，可在 Linux 桌面运行。\r\n"
    "  启动时恢复上次的界面：草稿、格律图谱、韵部、阅读窗口、字体与选择。\r\n"
    "  退出时只写回启动时成功读入的文件；保存失败时提示原因，再次关闭即可退出。\r\n"
    "  作品、收藏、词谱与韵书的数据文件沿用原有格式。\r\n"
    "\r\n"
    "说明\r\n"
    "  本版的阅读文库（诗文鉴赏、常用典故、常用信息等）目录暂为空，将在后续版本中补齐。\r\n";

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

    // UI state files 00 to 28
    for (int nn = 0; nn <= workfolder::kLastStateFile; ++nn) {
        const QString path = workfolder::stateFileWritePath(nn);
        if (nn == workfolder::kWorkCategoryFile)
            tree.seedUserFile(path, files::listBytes(workfolder::defaultWorkCategories()));
        else if (nn == workfolder::kDraftTabNameFile)
            tree.seedUserFile(path, files::listBytes(workfolder::defaultDraftTabNames()));
        else
            tree.seedUserFile(path, workfolder::stateFileKind(nn) == workfolder::StateKind::Rich ? documentRtf(QString())
                                                                                                  : QByteArray());
    }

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
