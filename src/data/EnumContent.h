// Lets content spell any enumeration that has `MemberNames` by its members' names.
#pragma once

#include "data/EnumNames.h"
#include "engine/content/Content.h"

namespace torvask {

template <class Enum>
concept NamedEnum = requires(Enum value)
{
    MemberNames(value);
};

template <NamedEnum Enum>
void Read(const ContentNode& node, Enum& value)
{
    const std::string name = node.As<std::string>();
    const std::optional<Enum> member = MemberNamed<Enum>(name);
    if (!member) {
        node.Fail("there is no \"" + name + "\" to choose here");
    }
    value = *member;
}

} // namespace torvask
