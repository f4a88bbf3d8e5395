// The files start-up reads that are not pattern-book data: the empty user stores, the eight
// drafts, the UI state files, the version history, the pages opened by default and the
// reading lists' catalogues.
#include "tools/datatree/datatree.h"

#include "common/codec.h"
#include "common/files.h"

#include <stdexcept>

namespace {

// UI state files that rich-text controls keep; the others are plain text.
bool richStateFile(int nn)
{
    return (nn >= 1 && nn <= 11) || nn == 16 || nn == 17 || nn == 21 || nn == 26 || nn == 27;
}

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
    tree.seedUserFile(QStringLiteral("data\\收藏\\shoucang.dat"), QByteArray());
    for (const char* field : {"标题", "例句", "格律"})
        tree.makeFolder(QStringLiteral("data\\收藏\\") + QString::fromUtf8(field));
    for (int c = 1; c <= 8; ++c) {
        tree.seedUserFile(QStringLiteral("data\\作品\\zuopin%1.dat").arg(c), QByteArray());
        tree.makeFolder(QStringLiteral("data\\作品\\%1\\标题").arg(c));
        tree.makeFolder(QStringLiteral("data\\作品\\%1\\内容").arg(c));
    }

    // Drafts
    for (int i = 1; i <= 8; ++i) tree.seedUserFile(QStringLiteral("save\\tc%1.rtf").arg(i), documentRtf(QString()));

    // UI state files 00 to 28
    const QStringList categories = {QStringLiteral("律诗"), QStringLiteral("绝句"), QStringLiteral("词"),
                                    QStringLiteral("曲"),   QStringLiteral("对联"), QStringLiteral("古风"),
                                    QStringLiteral("散文"), QStringLiteral("杂记")};
    const QStringList draftNames = {QStringLiteral("作品一"), QStringLiteral("作品二"), QStringLiteral("作品三"),
                                    QStringLiteral("作品四"), QStringLiteral("作品五"), QStringLiteral("作品六"),
                                    QStringLiteral("作品七"), QStringLiteral("作品八")};
    for (int nn = 0; nn <= 28; ++nn) {
        const QString path = QStringLiteral("tem\\%1.dat").arg(nn, 2, 10, QChar('0'));
        if (nn == 22)
            tree.seedUserFile(path, files::listBytes(categories));
        else if (nn == 23)
            tree.seedUserFile(path, files::listBytes(draftNames));
        else
            tree.seedUserFile(path, richStateFile(nn) ? documentRtf(QString()) : QByteArray());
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
    for (const char* book : {"唐诗鉴赏", "宋词鉴赏", "常用典故", "楹联鉴赏", "常用信息", "元曲鉴赏", "vev诗词鉴赏",
                             "红楼梦诗词鉴赏"})
        tree.writeCatalogue(QStringLiteral("data\\%1\\list.txt").arg(QString::fromUtf8(book)), {});
}
