// Reading and writing a 1 MB Chinese document (1 MiB of code page 936 text, about half a
// million characters in 20,000 paragraphs with runs of bold, colour and another size):
// the size of the largest drafts and library documents the rich edits load and save.
#include "bench/support.h"
#include "common/codec.h"
#include "ui/rtf/rtf.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qsizetype kTextBytes = 1 << 20;

std::unique_ptr<QTextDocument> chineseDocument()
{
    const QString line = QStringLiteral("床前明月光，疑是地上霜。举头望明月，低头思故乡。");
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    const benchsupport::DocumentFormats formats = benchsupport::documentFormats();
    const QTextCharFormat& plain = formats.plain;
    const QTextCharFormat& marked = formats.marked;
    qsizetype bytes = 0;
    for (int n = 0; bytes < kTextBytes; ++n) {
        if (n > 0) cursor.insertBlock();
        cursor.insertText(line.left(5), plain);
        cursor.insertText(line.mid(5, 7), n % 3 == 0 ? marked : plain);
        cursor.insertText(line.mid(12), plain);
        bytes += 2 * line.size() + 2;
    }
    return doc;
}

const QTextDocument& document()
{
    static const auto doc = chineseDocument();
    return *doc;
}

const QByteArray& documentRtf()
{
    static const QByteArray bytes = rtf::write(document());
    return bytes;
}

void BM_WriteChinese1MB(benchmark::State& state)
{
    const QTextDocument& doc = document();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = rtf::write(doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["rtf_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteChinese1MB)->Unit(benchmark::kMillisecond);

void BM_ReadChinese1MB(benchmark::State& state)
{
    const QByteArray& bytes = documentRtf();
    for (auto _ : state) {
        QTextDocument doc;
        rtf::read(bytes, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["rtf_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadChinese1MB)->Unit(benchmark::kMillisecond);

void BM_ReadChinese1MBPlainText(benchmark::State& state)
{
    const QByteArray bytes = cp936::encode(document().toPlainText());
    for (auto _ : state) {
        QTextDocument doc;
        rtf::read(bytes, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadChinese1MBPlainText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QGuiApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
