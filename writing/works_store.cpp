/*
 * Implements the works and favourites helpers on top of userlists::UserList: one store per
 * category, filling the main window's editors from slot files, and tracking the shown work across
 * list edits. Editors are filled only after every field of a slot has been read, and are then
 * marked unmodified so that a load does not count as a change. keepUntouchedFields and
 * adoptRestoredWork compare RTF only after rewrittenRtf has round-tripped it, so differences in
 * encoding alone never count as edits.
 */
#include "writing/works_store.h"

#include "shell/form1.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "ui/rtf/rtf.h"

#include <QDateTime>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// RTF as the editors read it and write it again: two texts that give the same bytes here show
// the same document.
QByteArray rewrittenRtf(const QByteArray& bytes)
{
    // Reading into a document and writing back normalises the bytes, so two RTF texts that differ
    // only in how they were encoded compare equal.
    QTextDocument doc;
    rtf::read(bytes, doc);
    return rtf::write(doc);
}

} // namespace

QList<QByteArray> keepUntouchedFields(const userlists::UserList& store, int position, QList<QByteArray> fields)
{
    // Only fields that the store also declares are checked; any extra field is passed through
    // unchanged.
    for (int f = 0; f < fields.size() && f < store.fieldCount(); ++f) {
        const std::optional<QString> file = store.slotFile(f, position);
        // With no slot file yet there is nothing to keep, so the new bytes are written.
        if (!file || !files::exists(*file)) continue;
        QByteArray old;
        try {
            old = files::readBytes(*file);
        } catch (const FileError&) {
            continue; // unreadable: the save itself says so
        }
        const bool same = store.richField(f) ? rewrittenRtf(old) == rewrittenRtf(fields[f])
                                             : userlists::plainText(old) == userlists::plainText(fields[f]);
        // Keeping the old bytes means the file is written with exactly what it held before.
        if (same) fields[f] = old;
    }
    return fields;
}

namespace works {

userlists::UserList store(int category) { return userlists::UserList::works(category); }

// Category c maps to entry c - 1 of workLists, so category 3 uses entry 2.
ui::ListBox* titleList(TForm1& main, int category) { return main.workLists().at(category - 1); }

void ShownWork::follow(int editedCategory, const QList<int>& origin)
{
    if (editedCategory != category) return;
    // origin[i] is the old position of the entry now at i; with origin {0, 2, 3} and position 2,
    // to becomes 1, while a removed position gives -1 and is forgotten.
    const int to = int(origin.indexOf(position));
    if (to < 0 || !userlists::slotNumber(to)) forget();
    else position = to;
}

QString dateLine()
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(now.time(), QLocale::LongFormat);
}

QString fullMessage() { return QStringLiteral("每个分类最多存放99篇作品，无法再添加。"); }

bool showWork(TForm1& main, int category, int position)
{
    const std::optional<QList<QByteArray>> fields = store(category).readSlot(position);
    // The editors are left as they were when the slot cannot be read.
    if (!fields) return false;
    main.edit2->setText(userlists::plainText(fields->at(0)));
    main.RichEdit10->loadFromBytes(fields->at(1));
    markEditorsSaved(main);
    return true;
}

void adoptRestoredWork(TForm1& main, int category, int position)
{
    const userlists::UserList works = store(category);
    QString title = titleList(main, category)->itemText(position);
    std::optional<QByteArray> content;
    // The list's text serves as the title only where the work has no title file.
    if (const QString file = *works.slotFile(0, position); files::exists(file))
        title = userlists::plainText(files::readBytes(file));
    if (const QString file = *works.slotFile(1, position); files::exists(file)) content = files::readBytes(file);
    main.edit2->setText(title);
    // An editor that kept nothing from the last run shows the work as stored.
    if (content && main.RichEdit10->isEmpty()) main.RichEdit10->loadFromBytes(*content);
    markEditorsSaved(main);
    // With no content file, the stored content counts as empty.
    const bool asStored = content ? rewrittenRtf(*content) == rewrittenRtf(main.RichEdit10->toRtf())
                                  : main.RichEdit10->isEmpty();
    // Setting the modified flag makes editorsChanged report unsaved work.
    if (!asStored) main.RichEdit10->editor()->document()->setModified(true);
}

bool editorsChanged(const TForm1& main)
{
    return main.edit2->editor()->document()->isModified() || main.RichEdit10->editor()->document()->isModified();
}

void markEditorsSaved(TForm1& main)
{
    main.edit2->editor()->document()->setModified(false);
    main.RichEdit10->editor()->document()->setModified(false);
}

void showCategoryList(TForm1& main, int category)
{
    const QList<ui::ListBox*> lists = main.workLists();
    lists[category - 1]->setVisible(true);
    // The target list is shown before the other seven are hidden.
    for (int c = 1; c <= categoryCount; ++c)
        if (c != category) lists[c - 1]->setVisible(false);
}

} // namespace works

namespace favourites {

userlists::UserList store() { return userlists::UserList::favourites(); }

QString fullMessage() { return QStringLiteral("格律收藏最多存放99条，无法再添加。"); }

bool showFavourite(int position, ui::Memo* title, ui::Memo* example, ui::RichEdit* metre)
{
    const std::optional<QList<QByteArray>> fields = store().readSlot(position);
    if (!fields) return false;
    title->setText(userlists::plainText(fields->at(0)));
    example->setText(userlists::plainText(fields->at(1)));
    metre->loadFromBytes(fields->at(2));
    return true;
}

QList<QByteArray> fieldsOf(const ui::Memo* title, const ui::Memo* example, const ui::RichEdit* metre)
{
    return {userlists::plainBytes(title->text()), userlists::plainBytes(example->text()), metre->toRtf()};
}

} // namespace favourites
