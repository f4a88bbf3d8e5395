// Every component the main window declares carries its member's name as its object name, the
// name tests, styles and the settings table find it by.
#include "form1_support.h"

#include "ui/comctrls.h"
#include "ui/dialogs.h"
#include "ui/menus.h"
#include "ui/stdctrls.h"

#include <utility>
#include <vector>

namespace {

using Component = std::pair<const char*, const QObject* (*)(const TForm1&)>;

#define COMPONENT(member) {#member, [](const TForm1& f) -> const QObject* { return f.member; }},
const std::vector<Component> kComponents = {
#include "form1_components.inc"
};
#undef COMPONENT

TEST_F(MainWindowTest, EveryComponentIsNamedAfterItsMember)
{
    ASSERT_GT(kComponents.size(), 400u); // the list is read from the window's header
    QStringList unnamed, missing;
    for (const auto& [member, get] : kComponents) {
        const QObject* c = get(*f);
        if (!c) missing << QString::fromLatin1(member);
        else if (c->objectName() != QLatin1String(member))
            unnamed << QStringLiteral("%1 is named %2").arg(QLatin1String(member), c->objectName());
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
    EXPECT_TRUE(missing.isEmpty()) << "never made: " << missing.join(' ').toStdString();
}

} // namespace
