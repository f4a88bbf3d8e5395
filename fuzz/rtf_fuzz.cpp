// libFuzzer target for the RTF reader. Every input must read without a crash, a hang or an
// unbounded allocation, and whatever it reads as must save and reload to the same bytes:
// the rich edits rewrite their files at every exit, so an unstable round trip would
// change a user's text run after run.
#include "ui/rtf/rtf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkStable(const QByteArray& input)
{
    QTextDocument doc;
    rtf::read(input, doc);
    const QByteArray first = rtf::write(doc);
    QTextDocument again;
    rtf::read(first, again);
    const QByteArray second = rtf::write(again);
    if (second != first) {
        std::fprintf(stderr, "unstable round trip\n--- first write:\n%s\n--- second write:\n%s\n",
                     first.constData(), second.constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv); // fonts and text layout need one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkStable(input);
    // Most mutations lose the "{\rtf" opening and would only reach the plain-text path.
    if (!input.startsWith("{\\rtf")) checkStable("{\\rtf1 " + input);
    return 0;
}
