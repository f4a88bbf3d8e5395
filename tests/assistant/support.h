#pragma once
#include "assistant/tonwick_form.h"
#include "common/codec.h"
#include "common/files.h"
#include "common/inifile.h"
#include "tests/harness/fakes.h"

#include <memory>

namespace assistant_test {

// A fresh working folder from the fixture "assistant" (four view files, four short
// catalogues, two documents) with shiwen.ini kept in it.
class TonwickTest : public harness::UiTest {
protected:
    harness::WorkFolder wf{QStringLiteral("assistant")};

    // Messages carry the program's name, as the program's entry sets it.
    void SetUp() override
    {
        harness::UiTest::SetUp();
        previousTitle_ = ui::applicationTitle();
        ui::setApplicationTitle(QStringLiteral("Tonwick"));
    }
    void TearDown() override
    {
        ui::setApplicationTitle(previousTitle_);
        harness::UiTest::TearDown();
    }
    QString previousTitle_;

    QString settingsPath() const { return wf.path() + QStringLiteral("/shiwen.ini"); }
    IniFile settings() const { return IniFile(settingsPath()); }

    std::unique_ptr<tonwick::TForm1> start() { return std::make_unique<tonwick::TForm1>(settingsPath()); }

    // Plain text in code page 936 with CR LF, as the shipped texts are.
    void writeText(const QString& programPath, const QString& text) const { wf.write(programPath, files::crlfText(text)); }

    // A catalogue of `count` lines and, for every line the book's table covers, a document
    // whose text is its own path.
    void writeBook(tonwick::Book book, int count) const
    {
        const tonwick::BookTable& table = tonwick::bookTable(book);
        QStringList lines;
        for (int k = 0; k < count; ++k) {
            lines << QStringLiteral("entry %1").arg(k);
            const QString document = tonwick::patternDocument(book, k);
            if (!document.isNull()) writeText(document, document);
        }
        wf.write(tableText(table.catalogue), files::listBytes(lines));
    }

    static QString shown(const ui::RichEdit* pane) { return pane->plainText().trimmed(); }
};

} // namespace assistant_test
