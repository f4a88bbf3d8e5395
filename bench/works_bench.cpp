// The works section with a full category: adding the 99th work, then the user clicking through
// all 99 titles, each click reading the work's title and content files.
#include "bench/support.h"
#include "shell/form1.h"
#include "tests/harness/fakes.h"
#include "writing/add_work_dialog.h"

#include "common/files.h"
#include "common/user_lists.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A poem-sized formatted work, as the rich-text editor stores it.
QByteArray workRtf(int n)
{
    QByteArray body;
    for (int line = 0; line < 8; ++line) body += "\\'b4\\'ba\\'c3\\'df\\'b2\\'bb\\'be\\'f5\\'cf\\'fe {\\b " + QByteArray::number(n) + "}\\par\r\n";
    return "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0\\fs24 " + body + "}";
}

struct FullCategory {
    harness::WorkFolder wf;
    std::unique_ptr<TForm1> form;
    works::ShownWork shown;

    FullCategory()
    {
        wf.copyTree(QStringLiteral(VELMORA_DIST));
        QStringList titles;
        const auto store = userlists::UserList::works(1);
        for (int p = 0; p < 98; ++p) {
            titles << QStringLiteral("作品%1").arg(p + 1);
            wf.write(*store.slotFile(0, p), files::crlfText(titles.last()));
            wf.write(*store.slotFile(1, p), workRtf(p + 1));
        }
        wf.write(store.listFile(), files::listBytes(titles));
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini"))));
        form->sz->setItemIndex(0);
    }
    void addNinetyNinth()
    {
        harness::fakes().clipboard->set(workRtf(99), QStringLiteral("第九十九"));
        ui::services().setModalResponder([](ui::Form& f) {
            auto& d = dynamic_cast<TForm3&>(f);
            d.activatedFrom(nullptr);
            d.edit1->setText(QStringLiteral("作品99"));
            d.suiButton4->click();
        });
        form->n4->click();
    }
};

void BM_AddNinetyNinthWork(benchmark::State& state)
{
    harness::installFakes();
    for (auto _ : state) {
        state.PauseTiming();
        FullCategory fc;
        state.ResumeTiming();
        fc.addNinetyNinth();
        state.PauseTiming();
        if (fc.form->suiListBox2->count() != 99) state.SkipWithError("the 99th work was not added");
        fc.form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddNinetyNinthWork)->Unit(benchmark::kMillisecond)->Iterations(5);

// One iteration is one click; the clicks go round all 99 titles.
void BM_ClickThroughNinetyNineTitles(benchmark::State& state)
{
    harness::installFakes();
    FullCategory fc;
    fc.addNinetyNinth();
    ui::ListBox* list = fc.form->suiListBox2;
    int k = 0;
    for (auto _ : state) {
        list->setItemIndex(k);
        ui::dispatch(list->onClick);
        benchmark::DoNotOptimize(fc.form->edit2->text());
        k = (k + 1) % 99;
    }
    if (fc.form->edit2->text().isEmpty() || !harness::fakes().messages->texts().isEmpty())
        state.SkipWithError("a click did not show its work");
}
BENCHMARK(BM_ClickThroughNinetyNineTitles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useOffscreen();
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
