// Large documents in a rich edit that is part of a shown, laid-out window: an 18 MB RTF
// document and a 20 MB plain-text file (code page 936), loaded as the programs load a file.
// Besides the time of the load itself (up to the first painted lines), each benchmark reports
// the longest time the event loop then waits while the rest is laid out ("stall_ms") and how
// long a close request waits before the window handles it ("close_ms").
#include "bench/support.h"
#include "common/codec.h"
#include "tests/harness/fakes.h"
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/rtf/rtf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Real text to repeat: the shipped rhyme-group table.
QString sourceText()
{
    QFile f(QStringLiteral(VELMORA_SOURCE "/content/data/诗词常识/平水韵部.txt"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("平水韵");
    return QString::fromUtf8(f.readAll());
}

// About `bytes` of RTF: the text's lines as paragraphs in 宋体, every third with a bold,
// coloured, larger run, as the drafts and library documents are formatted.
QByteArray largeRtf(qsizetype bytes)
{
    const QStringList lines = sourceText().split('\n', Qt::SkipEmptyParts);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    const benchsupport::DocumentFormats formats = benchsupport::documentFormats();
    const QTextCharFormat& plain = formats.plain;
    const QTextCharFormat& marked = formats.marked;
    int n = 0;
    const auto addText = [&](qsizetype roughBytes) {
        for (qsizetype added = 0; added < roughBytes; ++n) {
            const QString line = lines[n % lines.size()].trimmed();
            if (n > 0) cursor.insertBlock();
            cursor.insertText(line.left(4), n % 3 == 0 ? marked : plain);
            cursor.insertText(line.mid(4), plain);
            added += 4 * line.size() + 16; // \'hh\'hh for each character, and the paragraph's words
        }
    };
    addText(bytes / 2); // the written bytes are about twice the estimate
    QByteArray rtfBytes = rtf::write(doc);
    while (rtfBytes.size() < bytes) {
        addText((bytes - rtfBytes.size()) / 2 + 1000);
        rtfBytes = rtf::write(doc);
    }
    return rtfBytes;
}

QByteArray largePlainText(qsizetype bytes)
{
    const QByteArray chunk = cp936::encode(sourceText().replace('\n', QStringLiteral("\r\n")));
    QByteArray out;
    out.reserve(bytes + chunk.size());
    while (out.size() < bytes) out += chunk;
    return out;
}

// A window as the programs build one: a rich edit filling it, shown at a common size.
struct ShownForm {
    ui::Form form{QStringLiteral("Form1")};
    ui::RichEdit* edit = new ui::RichEdit(&form, QStringLiteral("RichEdit1"));
    bool closed = false;
    ShownForm()
    {
        auto* layout = new QVBoxLayout(form.widget());
        layout->addWidget(edit->widget());
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(12);
        edit->editor()->setFont(f);
        form.setClientSize(1000, 700);
        form.onClose = [this](ui::CloseAction& action) {
            closed = true;
            action = ui::CloseAction::None; // stays open for the next round
        };
        form.show();
        QApplication::processEvents();
    }
};

// Runs the event loop until the document is laid out to its end (its scroll range stops
// growing for half a second); returns the longest wait between two turns of the loop, in milliseconds.
double longestStall(QTextEdit* editor)
{
    QElapsedTimer beat;
    beat.start();
    qint64 longest = 0;
    QElapsedTimer total;
    total.start();
    int range = -1;
    QElapsedTimer unchanged; // the range has not grown for half a second: laid out
    unchanged.start();
    while (total.elapsed() < 120'000 && unchanged.elapsed() < 500) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, beat.restart());
        const int r = editor->verticalScrollBar()->maximum();
        if (r != range) unchanged.restart();
        range = r;
    }
    return double(longest);
}

// Posts a close request right after the load and runs the loop until the window handled it.
double closeLatency(ShownForm& shown)
{
    shown.closed = false;
    QElapsedTimer t;
    t.start();
    QCoreApplication::postEvent(shown.form.widget(), new QCloseEvent);
    while (!shown.closed && t.elapsed() < 120'000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(t.elapsed());
}

void loadIntoShownForm(benchmark::State& state, const QByteArray& bytes)
{
    harness::installFakes();
    ShownForm shown;
    double stall = 0, close = 0;
    for (auto _ : state) {
        shown.edit->loadFromBytes(bytes);
        QApplication::processEvents(); // the first lines are painted
        state.PauseTiming();
        close = std::max(close, closeLatency(shown));
        stall = std::max(stall, longestStall(shown.edit->editor()));
        shown.edit->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["MB"] = bytes.size() / 1e6;
    state.counters["stall_ms"] = stall;
    state.counters["close_ms"] = close;
}

void BM_Rtf18MBIntoShownRichEdit(benchmark::State& state)
{
    static const QByteArray bytes = largeRtf(18'000'000);
    loadIntoShownForm(state, bytes);
}
BENCHMARK(BM_Rtf18MBIntoShownRichEdit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainText20MBIntoShownRichEdit(benchmark::State& state)
{
    static const QByteArray bytes = largePlainText(20'000'000);
    loadIntoShownForm(state, bytes);
}
BENCHMARK(BM_PlainText20MBIntoShownRichEdit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QApplication app(argc, argv);
    ui::setupLook(app);
    return benchsupport::runBenchmarks(argc, argv);
}
