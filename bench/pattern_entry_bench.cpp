// One click on a pattern entry: the title line and eight RTF documents read and shown.
#include "bench/support.h"
#include "tests/harness/fakes.h"
#include "shell/form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

TForm1* window = nullptr;

// Alternates between two tunes so every click really replaces the eight views.
void PatternEntryClick(benchmark::State& state)
{
    int row = 9;
    for (auto _ : state) {
        window->suiListBox12->setItemIndex(row);
        window->suiListBox12Click();
        row = row == 9 ? 45 : 9;
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(PatternEntryClick)->Unit(benchmark::kMicrosecond);

void ImperialEntryClick(benchmark::State& state)
{
    int row = 0;
    for (auto _ : state) {
        window->suiListBox14->setItemIndex(row);
        window->suiListBox14Click();
        row = row == 0 ? 300 : 0;
    }
}
BENCHMARK(ImperialEntryClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QApplication app(argc, argv);
    harness::installFakes();
    harness::WorkFolder wf;
    wf.copyTree(VELMORA_DIST);
    benchsupport::settleTree(wf.path()); // as a shipped tree is: written long before the run
    const Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
    TForm1 form(options);
    window = &form;
    return benchsupport::runBenchmarks(argc, argv);
}
