// Start-up, section switches and exit of the main window with large files: a 20 MB text in
// the theory viewer's state file (Tem\13.dat) and a 20 MB first draft (save\tc1.rtf). Each
// figure is wall-clock time including the layout and painting of a shown window, with the
// events that follow processed, as a user would wait for them.
#include "bench/large_files.h"
#include "bench/support.h"
#include "metre/tables/pattern_books.h"
#include "shell/form1.h"
#include "tests/harness/fakes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QFile>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using benchsupport::bigDraft;
using benchsupport::bigText;

Form1Options benchOptions(const harness::WorkFolder& wf)
{
    return Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini")));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// The shipped tree after one run (every key in the settings file), with the two large files.
std::unique_ptr<harness::WorkFolder> largeTree()
{
    auto wf = std::make_unique<harness::WorkFolder>();
    wf->copyTree(QStringLiteral(VELMORA_DIST));
    {
        TForm1 first(benchOptions(*wf));
        first.close();
    }
    writeFile(wf->file(QStringLiteral("tem/13.dat")), bigText());
    writeFile(wf->file(QStringLiteral("save/tc1.rtf")), bigDraft());
    return wf;
}

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void showSection(TForm1& form, ui::Control* sheet)
{
    form.suiPageControl1->setActivePage(static_cast<ui::TabSheet*>(sheet));
    settle();
}

// Start-up to a shown, painted window on the composition section (the first draft in view).
void BM_StartUpWithLargeFiles(benchmark::State& state)
{
    harness::installFakes();
    auto wf = largeTree();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto form = std::make_unique<TForm1>(benchOptions(*wf));
        form->show();
        settle();
        state.SetIterationTime(t.elapsed() / 1000.0);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWithLargeFiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Opening 学术理论 (the 20 MB viewer) and coming back to 诗词创作 (the 20 MB draft).
void BM_OpenTheLargeSections(benchmark::State& state)
{
    harness::installFakes();
    auto wf = largeTree();
    auto form = std::make_unique<TForm1>(benchOptions(*wf));
    form->show();
    settle();
    qint64 theory = 0, composition = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        showSection(*form, form->suiTabSheet3);
        theory += t.restart();
        showSection(*form, form->suiTabSheet1);
        composition += t.elapsed();
    }
    state.counters["theory_ms"] = benchmark::Counter(double(theory) / state.iterations());
    state.counters["composition_ms"] = benchmark::Counter(double(composition) / state.iterations());
}
BENCHMARK(BM_OpenTheLargeSections)->Unit(benchmark::kMillisecond)->Iterations(3);

// Closing the program: nothing changed (the large files stay as they are), or one character
// typed into each of the two large controls (both are written).
void BM_CloseWithLargeFiles(benchmark::State& state)
{
    harness::installFakes();
    const bool typed = state.range(0) != 0;
    auto wf = largeTree();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>(benchOptions(*wf));
        form->show();
        settle();
        if (typed) {
            form->r1->editor()->textCursor().insertText(QStringLiteral("改"));
            form->memo2->editor()->textCursor().insertText(QStringLiteral("改"));
        }
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        form->close();
        settle();
        state.SetIterationTime(t.elapsed() / 1000.0);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloseWithLargeFiles)->Arg(0)->Arg(1)->ArgName("typed")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A click on a common ci tune whose explanation document is a 20 MB RTF file, then a close
// request as the window manager sends one: from the click until the close has been handled
// (the pane's state file written), with the events between processed as the window would.
// Every round starts from the shipped tree as one run left it.
void BM_ClickLargePatternDocumentUntilClosed(benchmark::State& state)
{
    harness::installFakes();
    harness::WorkFolder wf;
    wf.copyTree(QStringLiteral(VELMORA_DIST));
    {
        TForm1 first(benchOptions(wf));
        first.close();
    }
    constexpr int row = 9;
    const metre::PatternBook& book = metre::patternBook(metre::PatternBookId::CommonCi);
    writeFile(wf.file(metre::patternDocumentPath(book, *metre::patternEntry(book, row), 0)), bigDraft());
    benchsupport::settleTree(wf.path());
    const QString paneFile = wf.file(QStringLiteral("Tem\\01.dat"));
    const QByteArray shipped = wf.read(QStringLiteral("Tem\\01.dat"));
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(paneFile, shipped);
        auto form = std::make_unique<TForm1>(benchOptions(wf));
        form->show();
        settle();
        form->suiListBox12->setItemIndex(row);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        form->suiListBox12Click();
        QCoreApplication::postEvent(form->widget(), new QCloseEvent);
        while (!form->hasClosed() && t.elapsed() < 120'000) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(t.elapsed() / 1000.0);
        state.PauseTiming();
        if (!form->hasClosed()) state.SkipWithError("the close was not handled");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickLargePatternDocumentUntilClosed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
