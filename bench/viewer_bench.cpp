// A reading pane with a 20 MB code page 936 text (what a large state file or a pasted novel
// brings): loading and showing it, changing its font size, spacing and water lines, scrolling
// it by pages, and the memory it holds.
#include "bench/support.h"
#include "common/codec.h"
#include "tests/harness/fakes.h"
#include "ui/forms.h"
#include "ui/viewer.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr qsizetype kTextBytes = 20 * 1024 * 1024;

// Lines of 8 to 400 characters, every one of them two bytes in code page 936.
QByteArray largeText()
{
    const QString pool = QStringLiteral("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜"
                                        "金生丽水玉出昆冈剑号巨阙珠称夜光果珍李柰菜重芥姜海咸河淡鳞潜羽翔，。；");
    QRandomGenerator random(936);
    QString text;
    text.reserve(kTextBytes / 2 + 512);
    while (text.size() * 2 < kTextBytes) {
        const int length = random.bounded(8, 400);
        for (int i = 0; i < length; ++i) text += pool[random.bounded(int(pool.size()))];
        text += QStringLiteral("\r\n");
    }
    return cp936::encode(text);
}

struct Scene {
    harness::WorkFolder folder;
    ui::Form form{"TForm1"};
    ui::Viewer* viewer = nullptr;
    qsizetype characters = 0;

    Scene()
    {
        const QByteArray bytes = largeText();
        folder.write("tem/28.dat", bytes);
        characters = cp936::decode(bytes).size();
        form.widget()->resize(1100, 650);
        viewer = new ui::Viewer(&form, "memo10");
        viewer->widget()->setGeometry(0, 0, 1100, 650);
        form.show();
        viewer->setLineSpacing(ui::LineSpacing::OneAndHalf);
        viewer->loadFromFile("tem\\28.dat");
        paint();
    }
    // What the user sees: the pane painted now, not at the next turn of the event loop.
    void paint() const
    {
        QApplication::processEvents();
        viewer->editor()->viewport()->repaint();
    }
};

Scene* scene = nullptr;

void LoadAndShow20MB(benchmark::State& state)
{
    for (auto _ : state) {
        scene->viewer->setText(QString());
        scene->viewer->loadFromFile("tem\\28.dat");
        scene->paint();
    }
    state.SetBytesProcessed(state.iterations() * kTextBytes);
}
BENCHMARK(LoadAndShow20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void FontSizeChange(benchmark::State& state)
{
    int size = 11;
    for (auto _ : state) {
        size = size == 11 ? 14 : 11;
        scene->viewer->setFontSize(size);
        scene->paint();
    }
}
BENCHMARK(FontSizeChange)->Unit(benchmark::kMillisecond);

void SpacingChange(benchmark::State& state)
{
    const ui::LineSpacing cycle[] = {ui::LineSpacing::Single, ui::LineSpacing::OneAndHalf, ui::LineSpacing::Double};
    int i = 0;
    for (auto _ : state) {
        scene->viewer->setLineSpacing(cycle[i++ % 3]);
        scene->paint();
    }
}
BENCHMARK(SpacingChange)->Unit(benchmark::kMillisecond);

void WaterLinesToggle(benchmark::State& state)
{
    for (auto _ : state) {
        scene->viewer->setWaterLines(!scene->viewer->waterLines());
        scene->paint();
    }
}
BENCHMARK(WaterLinesToggle)->Unit(benchmark::kMillisecond);

void ScrollOnePage(benchmark::State& state)
{
    QScrollBar* bar = scene->viewer->editor()->verticalScrollBar();
    bar->setValue(0);
    scene->paint();
    for (auto _ : state) {
        if (bar->value() >= bar->maximum()) bar->setValue(0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        scene->paint();
    }
}
BENCHMARK(ScrollOnePage)->Unit(benchmark::kMillisecond);

// Small blocks from the arenas and large ones mapped on their own.
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Heap held by a pane that shows the text, as a multiple of the text's UTF-16 size.
void MemoryPerUtf16Byte(benchmark::State& state)
{
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene->viewer->setText(QString());
        scene->paint();
        malloc_trim(0);
        const size_t before = heapInUse();
        state.ResumeTiming();
        scene->viewer->loadFromFile("tem\\28.dat");
        scene->paint();
        state.PauseTiming();
        const size_t after = heapInUse();
        ratio = double(after - before) / double(scene->characters * 2);
        state.ResumeTiming();
    }
    state.counters["heap_per_utf16_byte"] = ratio;
    state.counters["utf16_MB"] = double(scene->characters * 2) / (1024 * 1024);
}
BENCHMARK(MemoryPerUtf16Byte)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QApplication app(argc, argv);
    harness::installFakes();
    Scene s;
    scene = &s;
    return benchsupport::runBenchmarks(argc, argv);
}
