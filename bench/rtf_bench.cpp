// Reading and writing Chinese documents of 1, 4 and 16 MiB of code page 936 text (about half a
// million characters and 20,000 paragraphs to the MiB, with runs of bold, colour and another
// size): the size of the largest drafts and library documents the rich edits load and save,
// and beyond. Reading must stay linear in the size.
//
// Whole-process runs, to set beside another RTF reader on the same file:
//   rtf_bench --write-sample=MIB FILE   writes the MIB MiB document's RTF to FILE
//   rtf_bench --read=FILE               reads FILE into a document, as a rich edit loads it
// BM_ReadChineseProcess runs this program's --read on the 1, 4 and 16 MiB files and
// BM_UnrtfText runs `unrtf --text` (a plain-text dump, the yardstick) on the same files, in
// the same run; `--also=OTHER_RTF_BENCH` runs another build's --read beside them
// (BM_ReadChineseProcessAlso), for a before/after. Those three report wall time per process;
// cpu_s is the process's user + system time.
#include "bench/support.h"
#include "common/codec.h"
#include "ui/rtf/rtf.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr qsizetype kMiB = 1 << 20;

std::unique_ptr<QTextDocument> chineseDocument(qsizetype textBytes)
{
    const QString line = QStringLiteral("床前明月光，疑是地上霜。举头望明月，低头思故乡。");
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false); // as a reader fills a document
    QTextCursor cursor(doc.get());
    cursor.beginEditBlock();
    const benchsupport::DocumentFormats formats = benchsupport::documentFormats();
    const QTextCharFormat& plain = formats.plain;
    const QTextCharFormat& marked = formats.marked;
    qsizetype bytes = 0;
    for (int n = 0; bytes < textBytes; ++n) {
        if (n > 0) cursor.insertBlock();
        cursor.insertText(line.left(5), plain);
        cursor.insertText(line.mid(5, 7), n % 3 == 0 ? marked : plain);
        cursor.insertText(line.mid(12), plain);
        bytes += 2 * line.size() + 2;
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    return doc;
}

const QTextDocument& document(int mib)
{
    static std::map<int, std::unique_ptr<QTextDocument>> docs;
    auto& doc = docs[mib];
    if (!doc) doc = chineseDocument(mib * kMiB);
    return *doc;
}

const QByteArray& documentRtf(int mib)
{
    static std::map<int, QByteArray> bytes;
    QByteArray& rtf = bytes[mib];
    if (rtf.isEmpty()) rtf = rtf::write(document(mib));
    return rtf;
}

void BM_WriteChinese(benchmark::State& state)
{
    const QTextDocument& doc = document(static_cast<int>(state.range(0)));
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = rtf::write(doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["rtf_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteChinese)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadChinese(benchmark::State& state)
{
    const QByteArray& bytes = documentRtf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        rtf::read(bytes, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["rtf_bytes"] = static_cast<double>(bytes.size());
}
// per MiB the times should stay the same: 1, 4 and 16 MiB
BENCHMARK(BM_ReadChinese)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same document built straight through a cursor, from strings and formats made
// beforehand: what filling a QTextDocument with it costs, whatever reads it.
void BM_BuildChineseDocument(benchmark::State& state)
{
    const qsizetype bytes = state.range(0) * kMiB;
    for (auto _ : state) {
        const auto doc = chineseDocument(bytes);
        benchmark::DoNotOptimize(doc->characterCount());
    }
}
BENCHMARK(BM_BuildChineseDocument)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- memory ----------------------------------------------------------------------------

// Small blocks from the arenas and large ones mapped on their own.
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The heap a document holds once it is read, per character of its text: the reader's
// document beside the same document built straight through a cursor (the floor: what a
// QTextDocument of this text and these formats takes, however it is filled).
void measureKept(benchmark::State& state, const std::function<std::unique_ptr<QTextDocument>()>& make)
{
    double perCharacter = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = heapInUse();
        const std::unique_ptr<QTextDocument> doc = make();
        const size_t after = heapInUse();
        perCharacter = double(after - before) / double(doc->characterCount());
    }
    state.counters["heap_bytes_per_char"] = perCharacter;
}

void BM_ReadChineseKeptMemory(benchmark::State& state)
{
    const QByteArray& bytes = documentRtf(static_cast<int>(state.range(0)));
    measureKept(state, [&] {
        auto doc = std::make_unique<QTextDocument>();
        rtf::read(bytes, *doc);
        return doc;
    });
}
BENCHMARK(BM_ReadChineseKeptMemory)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BuildChineseKeptMemory(benchmark::State& state)
{
    const qsizetype bytes = state.range(0) * kMiB;
    measureKept(state, [&] { return chineseDocument(bytes); });
}
BENCHMARK(BM_BuildChineseKeptMemory)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---- whole processes on the same files ------------------------------------------------

std::string g_otherReader; // --also=: another build's rtf_bench

const std::string& sampleFile(int mib)
{
    static QTemporaryDir dir;
    static std::map<int, std::string> paths;
    std::string& path = paths[mib];
    if (path.empty()) {
        const QString name = dir.filePath(QStringLiteral("chinese-%1.rtf").arg(mib));
        QFile out(name);
        if (out.open(QIODevice::WriteOnly)) out.write(documentRtf(mib));
        path = QFile::encodeName(name).toStdString();
    }
    return path;
}

struct ProcessRun {
    double wall = -1; // seconds; -1 when the program could not run or failed
    double cpu = 0;
};

// Runs the program to its end, its output thrown away.
ProcessRun runProcess(const std::string& program, std::vector<std::string> args)
{
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    run.wall = wall;
    run.cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

void measureProcess(benchmark::State& state, const std::string& program, const std::vector<std::string>& args)
{
    if (::access(program.c_str(), X_OK) != 0) {
        state.SkipWithError((program + " cannot be run").c_str());
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const ProcessRun run = runProcess(program, args);
        if (run.wall < 0) {
            state.SkipWithError((program + " failed").c_str());
            return;
        }
        state.SetIterationTime(run.wall);
        cpu += run.cpu;
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["rtf_bytes"] = static_cast<double>(documentRtf(static_cast<int>(state.range(0))).size());
}

void BM_ReadChineseProcess(benchmark::State& state)
{
    measureProcess(state, "/proc/self/exe", {"--read=" + sampleFile(static_cast<int>(state.range(0)))});
}
BENCHMARK(BM_ReadChineseProcess)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnrtfText(benchmark::State& state)
{
    measureProcess(state, "/usr/bin/unrtf", {"--text", sampleFile(static_cast<int>(state.range(0)))});
}
BENCHMARK(BM_UnrtfText)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadChineseProcessAlso(benchmark::State& state)
{
    measureProcess(state, g_otherReader, {"--read=" + sampleFile(static_cast<int>(state.range(0)))});
}

void BM_ReadChinesePlainText(benchmark::State& state)
{
    const QByteArray bytes = cp936::encode(document(1).toPlainText());
    for (auto _ : state) {
        QTextDocument doc;
        rtf::read(bytes, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadChinesePlainText)->Unit(benchmark::kMillisecond);

// A draft from a word processor: the 1 MiB text with a picture, a 2×2 table and a link in
// every hundredth paragraph.
QByteArray wordProcessorRtf()
{
    const QByteArray picture =
        "{\\*\\shppict{\\pict\\picw1\\pich1\\picwgoal300\\pichgoal300\\pngblip\r\n"
        "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c49444154789c63f8cfc0000003010100c9fe92ef"
        "0000000049454e44ae426082}}";
    const QByteArray table = "\\trowd\\cellx2000\\cellx4000\\pard\\intbl \\'c6\\'bd\\cell \\'d8\\'c6\\cell\\row"
                             "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\pard ";
    const QByteArray link = "{\\field{\\*\\fldinst HYPERLINK \"http://example.invalid/\"}{\\fldrslt \\'cd\\'f8}}";
    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n\\pard ";
    const QByteArray line = cp936::encode(QStringLiteral("床前明月光，疑是地上霜。举头望明月，低头思故乡。"));
    QByteArray hexLine;
    for (const char b : line) hexLine += "\\'" + QByteArray::number(static_cast<unsigned char>(b), 16);
    for (int n = 0; out.size() < 4 * kMiB; ++n) {
        out += hexLine;
        if (n % 100 == 0) out += picture + link + "\\par\r\n" + table;
        else out += "\\par\r\n";
    }
    return out + "}";
}

void BM_ReadWordProcessorDraft(benchmark::State& state)
{
    static const QByteArray bytes = wordProcessorRtf();
    for (auto _ : state) {
        QTextDocument doc;
        rtf::read(bytes, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadWordProcessorDraft)->Unit(benchmark::kMillisecond)->Iterations(3);

int commandLine(int argc, char** argv)
{
    const char* arg = argv[1];
    if (std::strncmp(arg, "--write-sample=", 15) == 0 && argc == 3) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly)) return 1;
        out.write(documentRtf(std::atoi(arg + 15)));
        return 0;
    }
    if (std::strncmp(arg, "--read=", 7) == 0) {
        QFile in(QString::fromLocal8Bit(arg + 7));
        if (!in.open(QIODevice::ReadOnly)) return 1;
        QTextDocument doc;
        rtf::read(in.readAll(), doc);
        std::printf("%d characters\n", doc.characterCount());
        return 0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    // Reading needs no window system: a whole-process run measures the reader, not the start
    // of the platform plugin and its fonts.
    if (argc >= 2 && std::strncmp(argv[1], "--read=", 7) == 0) {
        QCoreApplication app(argc, argv);
        return commandLine(argc, argv);
    }
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--also=", 7) != 0) continue;
        g_otherReader = argv[i] + 7;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        benchmark::RegisterBenchmark("BM_ReadChineseProcessAlso", BM_ReadChineseProcessAlso)
            ->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        break;
    }
    if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0 && std::strncmp(argv[1], "--benchmark", 11) != 0) {
        if (const int status = commandLine(argc, argv); status >= 0) return status;
    }
    return benchsupport::runBenchmarks(argc, argv);
}
