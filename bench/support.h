#pragma once
// What the benchmark programs share: the offscreen platform, the run of the benchmarks the
// command line names, and the formats of the formatted test documents.
#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace benchsupport {

// The programs run without a display: call before the application object is made.
inline void useOffscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

// Dates every folder and file under `root` an hour back, as those of a shipped data tree are:
// a copy made a moment ago would be a tree still being written.
inline void settleTree(const QString& root)
{
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    QDirIterator it(root, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) ::utimensat(AT_FDCWD, QFile::encodeName(it.next()).constData(), times, 0);
    ::utimensat(AT_FDCWD, QFile::encodeName(root).constData(), times, 0);
}

// Runs the benchmarks the command line names; an argument no one knows is refused (1).
inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The two character formats of the formatted test documents, as the drafts and library
// documents are formatted: 12-point 宋体, and a bold, red 14-point run.
struct DocumentFormats {
    QTextCharFormat plain;
    QTextCharFormat marked;
};

inline DocumentFormats documentFormats()
{
    DocumentFormats f;
    f.plain.setFontFamilies({QStringLiteral("宋体")});
    f.plain.setFontPointSize(12);
    f.marked = f.plain;
    f.marked.setFontWeight(QFont::Bold);
    f.marked.setForeground(QColor(192, 0, 0));
    f.marked.setFontPointSize(14);
    return f;
}

} // namespace benchsupport
