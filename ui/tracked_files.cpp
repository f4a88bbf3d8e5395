#include "ui/tracked_files.h"

#include "common/fileerror.h"
#include "common/file_stamp.h"
#include "common/files.h"
#include "common/recovery.h"
#include "ui/control.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/session_end.h"

#include <algorithm>
#include <cstdio>

namespace ui {

bool attempt(QStringList& failures, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        failures << exceptionMessage(e) + '.';
        return false;
    }
}

void TrackedFiles::clear()
{
    entries_.clear();
    namedAtClose_.clear();
}

void TrackedFiles::load(const QString& readPath, const QString& writePath, const std::function<void()>& load,
                        QStringList& failures)
{
    Entry& e = entries_[writePath];
    // Before reading: a change made meanwhile counts as one. A file read later keeps the stamp
    // start-up took, so a change made since start-up counts too.
    const filestamp::Stamp stamp = e.state == State::NotReadYet ? e.stamp : filestamp::of(writePath);
    e = Entry();
    e.stamp = stamp;
    if (attempt(failures, load)) e.state = State::Restored;
    else e.state = files::exists(readPath) ? State::Unreadable : State::Missing;
}

void TrackedFiles::readLater(const QString& writePath)
{
    Entry& e = entries_[writePath];
    e = Entry();
    e.state = State::NotReadYet;
    e.stamp = filestamp::of(writePath);
}

void TrackedFiles::watch(const QString& writePath, QTextDocument* document, std::function<QByteArray()> bytes)
{
    Entry& e = entries_[writePath];
    e.bytes = std::move(bytes);
    e.document = document;
    e.revision = countChanges(document);
    e.saved = content(e);
}

TrackedFiles::Content TrackedFiles::content(const Entry& e)
{
    if (e.document) return {*e.revision, {}};
    return {0, e.bytes ? e.bytes() : QByteArray()};
}

bool TrackedFiles::changed(const Entry& e) { return e.bytes && content(e) != e.saved; }

bool TrackedFiles::changed(const QString& writePath) const
{
    const auto it = entries_.constFind(writePath);
    return it != entries_.constEnd() && changed(*it);
}

void TrackedFiles::save(const QString& writePath, const QString& what, Report& report)
{
    const auto it = entries_.find(writePath);
    if (it == entries_.end() || !it->bytes) return;
    Entry& e = *it;
    // Never read, so never shown nor changed: what the file holds is what the user left in it.
    if (e.state == State::NotReadYet) return;
    const bool typed = changed(e);
    if (e.state == State::Unreadable) {
        // The file may hold what the user wrote before: it is never written over.
        if (typed) copyBeside(writePath, what, e, report);
        return;
    }
    if (e.state == State::Restored && !typed) return; // its bytes stay as they are
    if (filestamp::changedSince(writePath, e.stamp)) {
        // Another program wrote the file (or made it) while we ran: what it wrote stays, and
        // what the user typed here goes beside it.
        if (!typed) return;
        report.lines << QStringLiteral("%1 在 %2 运行期间被别的程序改过，没有覆盖它。").arg(writePath, applicationTitle());
        copyBeside(writePath, what, e, report);
        return;
    }
    try {
        const Content now = content(e);
        files::saveBytes(writePath, e.bytes());
        e.state = State::Restored;
        e.saved = now;
        e.stamp = filestamp::of(writePath);
    } catch (const FileError& error) {
        report.lines << error.message() + '.';
        report.failed << writePath;
        if (typed) copyBeside(writePath, what, e, report);
    }
}

void TrackedFiles::copyBeside(const QString& writePath, const QString& what, Entry& e, Report& report)
{
    const Content now = content(e);
    if (e.copied == now) { // copied by an earlier close, unchanged since
        report.lines << QStringLiteral("%1已另存为 %2").arg(what, e.copiedTo);
        return;
    }
    try {
        e.copiedTo = recovery::saveCopy(writePath, e.bytes());
        e.copied = now;
        report.lines << QStringLiteral("%1已另存为 %2").arg(what, e.copiedTo);
    } catch (const FileError& error) {
        report.lines << error.message() + '.' << QStringLiteral("%1未能保存。").arg(what);
        report.unkept << writePath;
    }
}

void TrackedFiles::endClose(const Report& report, CloseAction& action)
{
    if (report.lines.isEmpty()) {
        namedAtClose_.clear();
        return;
    }
    const bool lost = !report.unkept.isEmpty();
    const bool failed = lost || !report.failed.isEmpty();
    const QSet<QString> named = report.failed + report.unkept;
    const bool news = std::any_of(named.cbegin(), named.cend(), [this](const QString& f) { return !namedAtClose_.contains(f); });
    // A session that ends keeps the window only for text that would be lost with it.
    const bool refuse = sessionEnding() ? lost && news : failed && news;
    namedAtClose_ = named;
    QStringList lines = report.lines;
    if (refuse) {
        lines << QString()
              << (lost ? QStringLiteral("窗口没有关闭，可先把这些文字复制出来；再关闭一次即退出。")
                       : QStringLiteral("其余内容都已保存。再次关闭即可退出。"));
        action = CloseAction::None;
    }
    if (sessionEnding()) {
        std::fprintf(stderr, "%s\n", qPrintable(lines.join('\n')));
        std::fflush(stderr);
        if (!refuse) return;
    }
    showFailures(lines, failed);
}

} // namespace ui
