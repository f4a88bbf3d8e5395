// What a text costs the first time a face draws it at a size: every glyph not yet met at that
// size is loaded from the face's outlines to learn its advance before the line can be broken.
// The start of the main program lays out about a thousand distinct Han characters (a rhyme
// group, the pattern texts, the lists) in the CJK faces the program draws Chinese with, whose
// outlines are PostScript (CFF); the bare window it is compared with lays out a few dozen.
// Each iteration takes a pixel size not used before, so no glyph is cached yet.
#include "support.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextLayout>

namespace {

constexpr int kDistinct = 1000;

// 1000 distinct characters of the face's own script: common Han characters, or the Latin,
// Greek and Cyrillic letters a Latin face holds.
QString distinctCharacters(bool han)
{
    QString text;
    const char32_t first = han ? 0x4E00 : 0x0100;
    const int step = han ? 7 : 1;
    for (int i = 0; text.size() < kDistinct; i += step)
        if (const char32_t c = first + char32_t(i); QChar::isLetter(c)) text += QChar(char16_t(c));
    return text;
}

struct Face {
    const char* family;
    bool han;
};
constexpr Face kFaces[] = {
    {"Noto Serif CJK SC", true}, // 宋体 and the other serif names the documents use
    {"Noto Sans CJK SC", true},  // the window's own font
    {"DejaVu Sans", false},      // the bare window's
};

void BM_FirstLayoutOfDistinctCharacters(benchmark::State& state)
{
    const Face& face = kFaces[state.range(0)];
    const QString family = QString::fromUtf8(face.family);
    if (!QFontDatabase::families().contains(family)) {
        state.SkipWithError("the face is not installed");
        return;
    }
    const QString text = distinctCharacters(face.han);
    static int nextPixelSize = 8; // shared by every face: a size is new to each
    for (auto _ : state) {
        QFont font(family);
        font.setPixelSize(nextPixelSize++);
        QTextLayout layout(text, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(400);
        layout.endLayout();
        benchmark::DoNotOptimize(layout.lineCount());
    }
    state.SetLabel(QFontInfo(QFont(family)).family().toStdString());
    // seconds per glyph, shown with its SI prefix (u = microseconds)
    state.counters["per_glyph"] =
        benchmark::Counter(double(kDistinct) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstLayoutOfDistinctCharacters)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
