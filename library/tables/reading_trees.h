#pragma once
#include <QString>
#include <QStringList>
#include <span>

// The fixed trees of the reading sections 学术理论 and 中华文库 and the lists of 常用典故 and
// 常用信息: every node or row with the document it shows. The program builds its trees and
// reads its documents from these tables; the data-tree generator writes the catalogues and
// documents they name.
namespace library {

inline QString tableText(const char* utf8) { return QString::fromUtf8(utf8); }

// A leaf of a knowledge tree and the document it shows.
struct TreeLeaf {
    const char* text;     // the node's text, exactly as shown (a trailing blank included)
    const char* document; // program path of its plain-text document
};

struct TreeGroup {
    const char* text;
    std::span<const TreeLeaf> leaves;
};

// 诗词常识 (suiTreeView3) and 对联常识 (suiTreeView1), groups and leaves in tree order.
std::span<const TreeGroup> poetryTree();
std::span<const TreeGroup> coupletTree();

// A node of the classics tree (suiTreeView4) in display order; depth 0 is a branch.
struct ClassicsNode {
    int depth;
    const char* text;
    const char* document; // null: selecting the node loads nothing
    bool clearsCaption;   // the viewer panel's caption is emptied before the document shows
};
std::span<const ClassicsNode> classicsTree();

// The rows of a library list: row p shows documents[p]; captions are the catalogue's lines.
struct ListRow {
    const char* caption;
    const char* document;
};
struct LibraryList {
    const char* catalogue;
    std::span<const ListRow> rows;
};
const LibraryList& allusionsList();   // 常用典故, ListBox3
const LibraryList& informationList(); // 常用信息, ListBox6

// The plain text of a document that is not written yet: its title and the notice.
QString placeholderDocument(const QString& title);
inline const char* placeholderNotice() { return "本篇内容尚未收录。"; }

} // namespace library
