// Every component Tonwick's window declares carries its member's name as its object name.
#include "support.h"
#include "tests/harness/component_names.h"

#include "ui/comctrls.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"

namespace {

using tonwick::TForm1;

#define COMPONENT(member) {#member, [](const TForm1& f) -> const QObject* { return f.member; }},
const std::vector<harness::Component<TForm1>> kComponents = {
#include "tonwick_components.inc"
};
#undef COMPONENT

class TonwickComponents : public assistant_test::TonwickTest {};

TEST_F(TonwickComponents, EveryComponentIsNamedAfterItsMember)
{
    ASSERT_GT(kComponents.size(), 25u); // the list is read from the window's header
    harness::expectNamedAfterTheirMembers(*start(), kComponents);
}

} // namespace
