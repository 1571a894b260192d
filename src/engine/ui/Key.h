// One key of a widget in a layout file, and the readers of the values that layouts use.
#pragma once

#include "engine/content/Content.h"
#include "engine/ui/Paint.h"

namespace torvask::ui {

struct Key {
    std::string_view name;
    const ContentNode& node;

    /// Reads the value into `field` when this is the wanted key.
    template <class T>
    bool Into(std::string_view wanted, T& field) const
    {
        if (name != wanted)
            return false;
        Read(node, field);
        return true;
    }

    /// As Into, for a value that names a member of an enumeration.
    template <class Enum>
    bool Into(std::string_view wanted, Enum& field, std::initializer_list<std::string_view> names) const
    {
        if (name == wanted)
            field = node.AsEnum<Enum>(names);
        return name == wanted;
    }

    /// As Into, where one number stands for both.
    bool IntoPair(std::string_view wanted, Vec2& field) const;
    /// As Into, for a point of a rectangle such as "top-left".
    bool IntoPoint(std::string_view wanted, Vec2& field) const;
};

void Read(const ContentNode& node, Paint& paint);
void Read(const ContentNode& node, Stroke& stroke);

/// The items of a list that must have two.
std::pair<ContentNode, ContentNode> TwoItems(const ContentNode& node);

} // namespace torvask::ui
