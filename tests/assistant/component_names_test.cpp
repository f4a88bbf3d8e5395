// Every component Tonwick's window declares carries its member's name as its object name.
#include "support.h"

#include "ui/comctrls.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"

#include <utility>
#include <vector>

namespace {

using tonwick::TForm1;
using Component = std::pair<const char*, const QObject* (*)(const TForm1&)>;

#define COMPONENT(member) {#member, [](const TForm1& f) -> const QObject* { return f.member; }},
const std::vector<Component> kComponents = {
#include "tonwick_components.inc"
};
#undef COMPONENT

class TonwickComponents : public assistant_test::TonwickTest {};

TEST_F(TonwickComponents, EveryComponentIsNamedAfterItsMember)
{
    ASSERT_GT(kComponents.size(), 25u); // the list is read from the window's header
    auto form = start();
    QStringList unnamed, missing;
    for (const auto& [member, get] : kComponents) {
        const QObject* c = get(*form);
        if (!c) missing << QString::fromLatin1(member);
        else if (c->objectName() != QLatin1String(member))
            unnamed << QStringLiteral("%1 is named %2").arg(QLatin1String(member), c->objectName());
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
    EXPECT_TRUE(missing.isEmpty()) << "never made: " << missing.join(' ').toStdString();
}

} // namespace
