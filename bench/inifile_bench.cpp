// The settings file at 20 MB: what a window's read, a step with nothing changed, and a step
// that changes one key cost, beside the floor of a save (a plain write of 20 MB, fsync,
// rename, fsync of the folder), which no commit of a changed 20 MB file can go below.
//   inifile_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "bench/large_files.h"
#include "bench/support.h"
#include "common/inifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The program's own sections, as a run leaves them, ahead of 20 MB of sections no one reads.
QByteArray ownSections()
{
    QByteArray out = "[guide]\r\nvisible=0\r\nvisible1=0\r\n[Font]\r\n";
    for (int i = 1; i <= 9; ++i) out += "font" + QByteArray::number(i) + "=" + cp936::encode(QStringLiteral("宋体")) + "\r\n";
    for (int i = 1; i <= 9; ++i) out += "size" + QByteArray::number(i) + "=11\r\n";
    out += "[Temp]\r\n";
    for (int i = 1; i <= 120; ++i) out += "check" + QByteArray::number(i) + "=" + QByteArray::number(i % 2) + "\r\n";
    return out;
}

struct LargeSettings {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tcini.ini"));
    LargeSettings()
    {
        QFile f(path);
        const QByteArray bytes = benchsupport::bigSettings(ownSections());
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
        f.close();
        age(0);
    }
    // Gives the file a time of its own, an hour back or more (as a file the last run left).
    void age(int n) const
    {
        timespec times[2] = {};
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 3600 + n;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }
};

// A window's first read of a file no copy of which this process holds.
void BM_IniFirstRead(benchmark::State& state)
{
    LargeSettings file;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        file.age(++n); // another stamp: the file is read again
        state.ResumeTiming();
        IniFile ini(file.path);
        benchmark::DoNotOptimize(ini.readInteger(QStringLiteral("Temp"), QStringLiteral("check7"), 0));
    }
}
BENCHMARK(BM_IniFirstRead)->Unit(benchmark::kMillisecond);

// A later window's read of the file in the same run, the file unchanged on disk.
void BM_IniReadAgain(benchmark::State& state)
{
    LargeSettings file;
    IniFile(file.path).readInteger(QStringLiteral("Temp"), QStringLiteral("check7"), 0);
    for (auto _ : state) {
        IniFile ini(file.path);
        const IniStep reading(ini);
        benchmark::DoNotOptimize(ini.readInteger(QStringLiteral("Temp"), QStringLiteral("check7"), 0));
    }
}
BENCHMARK(BM_IniReadAgain)->Unit(benchmark::kMillisecond);

// Exit's step with nothing changed: every own key written with the value it holds.
void BM_IniStepNothingChanged(benchmark::State& state)
{
    LargeSettings file;
    IniFile ini(file.path);
    ini.readInteger(QStringLiteral("Temp"), QStringLiteral("check7"), 0);
    for (auto _ : state) {
        IniStep edit = ini.edit();
        for (int i = 1; i <= 120; ++i) edit.writeInteger(QStringLiteral("Temp"), QStringLiteral("check%1").arg(i), i % 2);
        edit.commit();
    }
}
BENCHMARK(BM_IniStepNothingChanged)->Unit(benchmark::kMillisecond);

// A step that changes one key: the whole file written again, synced and renamed over.
void BM_IniStepOneKeyChanged(benchmark::State& state)
{
    LargeSettings file;
    IniFile ini(file.path);
    int n = 0;
    for (auto _ : state) {
        IniStep edit = ini.edit();
        edit.writeInteger(QStringLiteral("Temp"), QStringLiteral("check7"), 2 + (++n % 2));
        edit.commit();
    }
}
BENCHMARK(BM_IniStepOneKeyChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of a save of 20 MB: write, fsync, rename, fsync of the folder.
void BM_FloorWriteSyncRename(benchmark::State& state)
{
    LargeSettings file;
    QFile f(file.path);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.path));
    const QByteArray bytes = f.readAll();
    const QByteArray target = QFile::encodeName(file.path);
    const QByteArray temporary = target + ".floor";
    const QByteArray folder = QFile::encodeName(file.dir.path());
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dirFd);
        ::close(dirFd);
    }
}
BENCHMARK(BM_FloorWriteSyncRename)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
