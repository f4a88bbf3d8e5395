// Every component the main window declares carries its member's name as its object name, the
// name tests, styles and the settings table find it by.
#include "form1_support.h"
#include "tests/harness/component_names.h"

#include "ui/comctrls.h"
#include "ui/dialogs.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"

#include <gtest/gtest-spi.h>

namespace {

#define COMPONENT(member) {#member, [](const TForm1& f) -> const QObject* { return f.member; }},
const std::vector<harness::Component<TForm1>> kComponents = {
#include "form1_components.inc"
};
#undef COMPONENT

TEST_F(MainWindowTest, EveryComponentIsNamedAfterItsMember)
{
    ASSERT_GT(kComponents.size(), 400u); // the list is read from the window's header
    harness::expectNamedAfterTheirMembers(*f, kComponents);
}

// The check names the member whose component goes by another name.
TEST_F(MainWindowTest, AComponentNamedOtherwiseIsReported)
{
    static TForm1* window = nullptr;
    window = f.get();
    f->CheckBox2->setObjectName(QStringLiteral("CheckBox3"));
    EXPECT_NONFATAL_FAILURE(harness::expectNamedAfterTheirMembers(*window, kComponents), "CheckBox2 is named CheckBox3");
}

} // namespace
