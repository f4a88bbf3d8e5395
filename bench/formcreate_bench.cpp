// FormCreate of the main window on the full shipped data tree: store lists, drafts, the
// twenty-eight state files, the fourteen catalogues and every settings key, with the handlers
// the restores run. Without the splash, the start and news pages and a real web engine.
#include "bench/support.h"
#include "shell/form1.h"
#include "tests/harness/fakes.h"

#include "common/inifile.h"
#include "ui/web/webbrowser.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

Form1Options benchOptions(const harness::WorkFolder& wf)
{
    return Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini")));
}

// The data tree after one run, so that every key is in the settings file.
std::unique_ptr<harness::WorkFolder> preparedTree()
{
    auto wf = std::make_unique<harness::WorkFolder>();
    wf->copyTree(QStringLiteral(VELMORA_DIST));
    TForm1 first(benchOptions(*wf));
    first.close();
    return wf;
}

void BM_FormCreate(benchmark::State& state)
{
    harness::installFakes();
    auto wf = preparedTree();
    TForm1 form(benchOptions(*wf));
    for (auto _ : state) form.FormCreate();
    state.counters["catalogue_rows"] = form.suiListBox14->count() + form.suiListBox15->count() +
                                       form.suiListBox12->count() + form.suiListBox13->count();
}
BENCHMARK(BM_FormCreate)->Unit(benchmark::kMillisecond);

// The whole window: building the twelve sections, then FormCreate, then tearing it down.
void BM_MainWindowWithFormCreate(benchmark::State& state)
{
    harness::installFakes();
    auto wf = preparedTree();
    for (auto _ : state) {
        TForm1 form(benchOptions(*wf));
        benchmark::DoNotOptimize(form.createdUpToStep());
    }
}
BENCHMARK(BM_MainWindowWithFormCreate)->Unit(benchmark::kMillisecond);

// The same start on the real web engine, with the two web sections never shown: their
// browsers are made when a section is first shown, so this costs what the start without
// any browser costs.
void BM_MainWindowRealEngineWebSectionsHidden(benchmark::State& state)
{
    harness::installFakes();
    ui::setWebEngineFactory({});
    auto wf = preparedTree();
    for (auto _ : state) {
        TForm1 form(benchOptions(*wf));
        benchmark::DoNotOptimize(form.createdUpToStep());
    }
}
BENCHMARK(BM_MainWindowRealEngineWebSectionsHidden)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    ui::prepareWebEngine();
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
