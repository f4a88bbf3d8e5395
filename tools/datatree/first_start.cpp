// The UI state files as a first start finds them. Every list of the window starts with its
// first row highlighted (the settings' selections default to 0), so each pane that shows a
// highlighted row's document ships holding exactly that document, the one a click on the
// row loads: nothing is highlighted over an empty pane. The other state files ship empty.
// Like every file the user owns, a state file is only seeded when missing: after the first
// exit the user's own hold.
#include "tools/datatree/datatree.h"

#include "common/files.h"
#include "library/tables/appreciation.h"
#include "library/tables/reading_trees.h"
#include "metre/tables/imperial_book.h"
#include "metre/tables/pattern_books.h"
#include "metre/tables/rhyme_books.h"
#include "shell/tables/working_folder.h"

#include <QFile>
#include <QHash>
#include <stdexcept>

namespace {

// The row a first start highlights in every list.
constexpr int kFirstRow = 0;

QByteArray shippedBytes(const DataTree& tree, const QString& programPath)
{
    QFile f(tree.realPath(programPath));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the first start's document is missing: " + programPath.toStdString());
    return f.readAll();
}

// State file number -> the shipped document it starts with.
QHash<int, QString> firstStartDocuments()
{
    QHash<int, QString> documents;

    // 对联格律, the composition view a first start shows: its pattern documents, in the
    // order 释疑, 例一 to 例五, 格律, then the line-broken metre.
    const metre::PatternBook& couplets = metre::patternBook(metre::PatternBookId::Couplets);
    const metre::PatternEntry* entry = metre::patternEntry(couplets, kFirstRow);
    if (!entry) throw std::runtime_error("the couplet pattern book has no first entry");
    const QStringList patterns = metre::patternDocumentPaths(couplets, *entry);
    const int patternFiles[] = {1, 2, 3, 4, 5, 6, 7, 21};
    for (int kind = 0; kind < patterns.size() && kind < int(std::size(patternFiles)); ++kind)
        documents.insert(patternFiles[kind], patterns[kind]);

    // The 平水 rhyme book's first group: 韵部 (10), or 平声 (08) and 仄声 (09).
    const metre::RhymeBook& pingshui = metre::rhymeBook(metre::RhymeBookId::Pingshui);
    const metre::RhymeGroup* group = metre::rhymeGroup(pingshui, kFirstRow);
    if (!group) throw std::runtime_error("the rhyme book has no first group");
    const QStringList rhymes = metre::rhymeDocumentPaths(pingshui, *group);
    if (group->layout == metre::RhymeLayout::Whole) {
        documents.insert(10, rhymes.value(0));
    } else {
        documents.insert(8, rhymes.value(0));
        documents.insert(9, rhymes.value(1));
    }

    // The imperial book's first list: 格律和例句 (26) and 出处 (27).
    if (const metre::ImperialEntry* imperial = metre::imperialEntry(metre::ImperialList::First, kFirstRow)) {
        const auto paths = metre::imperialDocumentPaths(*imperial);
        documents.insert(26, paths[0]);
        documents.insert(27, paths[1]);
    }

    // The reading lists: 唐诗鉴赏, the collection 诗文鉴赏 shows first (14); 常用典故 (18);
    // 常用信息 (20).
    documents.insert(14, library::appreciationDocument(library::Appreciation::Tang, kFirstRow));
    documents.insert(18, library::tableText(library::allusionsList().rows[kFirstRow].document));
    documents.insert(20, library::tableText(library::informationList().rows[kFirstRow].document));
    return documents;
}

} // namespace

void writeFirstStartState(DataTree& tree)
{
    const QHash<int, QString> documents = firstStartDocuments();
    for (int nn = 0; nn <= workfolder::kLastStateFile; ++nn) {
        const QString path = workfolder::stateFileWritePath(nn);
        if (nn == workfolder::kWorkCategoryFile)
            tree.seedUserFile(path, files::listBytes(workfolder::defaultWorkCategories()));
        else if (nn == workfolder::kDraftTabNameFile)
            tree.seedUserFile(path, files::listBytes(workfolder::defaultDraftTabNames()));
        else if (documents.contains(nn))
            tree.seedUserFile(path, shippedBytes(tree, documents.value(nn)));
        else
            tree.seedUserFile(path, workfolder::stateFileKind(nn) == workfolder::StateKind::Rich ? documentRtf(QString())
                                                                                                  : QByteArray());
    }
}
