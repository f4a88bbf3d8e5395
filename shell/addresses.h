#pragma once
#include "common/paths.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

// The pages and addresses the shell windows open, kept in one place. The pages the program
// opens by itself are shipped in the data tree, so a first start without a network shows
// finished pages; an address the user sets is kept as he typed it.
namespace addresses {

// Shipped pages, as program paths in the working folder.
inline const QString newsPageFile = QStringLiteral("data\\网页\\news.htm");
inline const QString linkPageFile = QStringLiteral("data\\网页\\links.htm");

// The address a browser takes for a shipped page ("file:///…/data/网页/news.htm").
inline QString localPage(const QString& programPath)
{
    return QUrl::fromLocalFile(QFileInfo(paths::resolve(programPath)).absoluteFilePath()).toString();
}

// The news page shown inside the program: what the program does and its version history.
inline QString newsPage() { return localPage(newsPageFile); }
// The product's home page (about box, the 主页 button of 动态链接): the same page.
inline QString homePage() { return newsPage(); }
// The default link page of 动态链接 and the fixed page of 小说时代: links to public
// collections of classical texts.
inline QString linkPage() { return localPage(linkPageFile); }

// A stored address of a shipped page from a working folder that has since moved names a
// file that is gone: the same page of this folder stands in for it. Any other address is
// kept as the user set it.
inline QString movedShippedPage(const QString& stored)
{
    const QUrl url(stored);
    if (!url.isLocalFile() || QFileInfo::exists(url.toLocalFile())) return stored;
    for (const QString& page : {newsPageFile, linkPageFile}) {
        const QString tail = '/' + QString(page).replace('\\', '/');
        if (url.toLocalFile().endsWith(tail, Qt::CaseInsensitive) && QFileInfo::exists(paths::resolve(page)))
            return localPage(page);
    }
    return stored;
}

// A book of classical verse on an online library: the text links of the start page.
inline const QString bookPage = QStringLiteral("https://zh.wikisource.org/wiki/%E5%85%A8%E5%94%90%E8%A9%A9");
// The maker's mail link of the about box: there is no mailbox to name, so none is opened.
inline const QString mailLink;

} // namespace addresses
