// In the test programs that link the web browser, every browser pane gets a recording engine.
#include "tests/harness/fakes.h"
#include "ui/web/webbrowser.h"

namespace {

[[maybe_unused]] const bool recordingEngine = harness::addFakes([] {
    ui::setWebEngineFactory([] { return std::make_unique<ui::RecordingWebEngine>(); });
});

} // namespace
