// One click on a pattern entry in the shown main window: the title line and eight RTF documents
// read, the shown panes filled (the others when they first show). The imperial book's click
// fills two panes. PatternTabShown is a click and then a user's pick of the next pattern tab,
// whose pane is filled as it shows.
//   --also=OTHER_PATTERN_ENTRY_BENCH runs the same clicks in another build's program beside
// these (OtherBuild/...: each repetition one run of it, its time per click), for a before and
// after in one run, e.g. --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "bench/support.h"
#include "tests/harness/fakes.h"
#include "shell/form1.h"
#include "ui/application.h"

#include <QApplication>
#include <QTabBar>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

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

void PatternTabShown(benchmark::State& state)
{
    int row = 9;
    int tab = 0;
    for (auto _ : state) {
        window->suiListBox12->setItemIndex(row);
        window->suiListBox12Click();
        row = row == 9 ? 45 : 9;
        tab = (tab + 1) % 6;
        window->suiTabControl3->bar()->setCurrentIndex(tab);
    }
}
BENCHMARK(PatternTabShown)->Unit(benchmark::kMicrosecond);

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

// ---- another build ---------------------------------------------------------------------

std::string g_other;

// One run of the other build's program for `name` alone: its time per iteration, in seconds
// (negative when it could not run).
double otherRun(const std::string& name)
{
    const std::string command = g_other + " --benchmark_filter='^" + name + "$' --benchmark_format=csv 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1;
    double seconds = -1;
    char line[1024];
    const std::string quoted = '"' + name + '"';
    while (std::fgets(line, sizeof line, out)) {
        if (std::strncmp(line, quoted.c_str(), quoted.size()) != 0) continue;
        // name,iterations,real_time,cpu_time,time_unit,...
        char unit[16] = {};
        long long iterations = 0;
        double real = 0, cpu = 0;
        if (std::sscanf(line + quoted.size(), ",%lld,%lf,%lf,%15[a-z]", &iterations, &real, &cpu, unit) != 4) continue;
        const double scale = std::strcmp(unit, "ns") == 0 ? 1e-9 : std::strcmp(unit, "us") == 0 ? 1e-6 : std::strcmp(unit, "ms") == 0 ? 1e-3 : 1;
        seconds = real * scale;
    }
    return ::pclose(out) == 0 ? seconds : -1;
}

void OtherBuild(benchmark::State& state, const std::string& name)
{
    for (auto _ : state) {
        const double seconds = otherRun(name);
        if (seconds < 0) {
            state.SkipWithError((g_other + " could not run " + name).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--also=", 7) != 0) continue;
        g_other = argv[i] + 7;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        for (const char* name : {"PatternEntryClick", "PatternTabShown", "ImperialEntryClick"})
            benchmark::RegisterBenchmark((std::string("OtherBuild/") + name).c_str(), OtherBuild, std::string(name))
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(1);
        break;
    }
    benchsupport::useOffscreen();
    // The program's own fonts, as it sets them up before its window: its font configuration,
    // and the faces the documents' font names (宋体 …) draw in.
    if (qgetenv("FONTCONFIG_FILE").isEmpty()) qputenv("FONTCONFIG_FILE", VELMORA_DIST "/fonts.conf");
    QApplication app(argc, argv);
    ui::setupLook(app);
    harness::installFakes();
    harness::WorkFolder wf;
    wf.copyTree(VELMORA_DIST);
    benchsupport::settleTree(wf.path()); // as a shipped tree is: written long before the run
    const Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
    TForm1 form(options);
    window = &form;
    // As a user clicks: the window shown on the composition section, the common ci tunes
    // chosen, the first pattern tab in front.
    // Each pane has shown once (the user has looked at every tab and at the line-broken metre),
    // so each has its width and lays its text out when it is filled.
    form.show();
    form.showSection(0);
    form.suiComboBox1->pick(2);
    form.h1->setChecked(true);
    QApplication::processEvents();
    form.h1->setChecked(false);
    for (int tab = 5; tab >= 0; --tab) {
        form.suiTabControl3->bar()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    return benchsupport::runBenchmarks(argc, argv);
}
