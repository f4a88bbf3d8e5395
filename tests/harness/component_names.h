#pragma once
// Every component a form's header declares is named after its member. The list comes from
// tools/list_components.cmake, included where COMPONENT(member) is defined:
//   #define COMPONENT(member) {#member, [](const TForm1& f) -> const QObject* { return f.member; }},
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace harness {

template <class Form>
using Component = std::pair<const char*, const QObject* (*)(const Form&)>;

template <class Form>
void expectNamedAfterTheirMembers(const Form& form, const std::vector<Component<Form>>& components)
{
    QStringList misnamed, missing;
    for (const auto& [member, get] : components) {
        const QObject* c = get(form);
        if (!c) missing << QString::fromLatin1(member);
        else if (c->objectName() != QLatin1String(member))
            misnamed << QStringLiteral("%1 is named %2").arg(QLatin1String(member), c->objectName());
    }
    EXPECT_TRUE(misnamed.isEmpty()) << misnamed.join('\n').toStdString();
    EXPECT_TRUE(missing.isEmpty()) << "never made: " << missing.join(' ').toStdString();
}

} // namespace harness
