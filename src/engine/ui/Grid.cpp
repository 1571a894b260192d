/*
 * Measures the active children and gives each a cell, either along one line or in a table of equal
 * cells. ContentExtent and the two arranging methods count the same lengths and gaps, so they have
 * to change together. Inactive children are skipped in both and leave no hole.
 */
#include "engine/ui/Grid.h"

#include "engine/ui/Key.h"

namespace torvask::ui {

bool Grid::ReadKey(const Key& key)
{
    return key.Into("direction", direction, {"row", "column"}) || key.IntoPair("gap", gap) ||
           key.Into("columns", columns) || key.Into("squeeze", squeeze) || Widget::ReadKey(key);
}

int Grid::ActiveCount() const
{
    return static_cast<int>(std::ranges::count_if(Children(), &Widget::IsActive));
}

float Grid::Largest(int axis) const
{
    float largest = 0;
    for (const auto& child : Children())
        if (child->IsActive())
            largest = std::max(largest, child->Size()[axis]);
    return largest;
}

float Grid::Extent(int axis) const
{
    return columns > 0 || axis == Along() ? ContentExtent(axis) : Widget::Extent(axis);
}

float Grid::ContentExtent(int axis) const
{
    if (columns > 0) {
        // Rows round up: 7 active children in 3 columns need (7 + 2) / 3 = 3 rows.
        const int cells = axis == 0 ? columns : (ActiveCount() + columns - 1) / columns;
        return std::max(static_cast<float>(cells) * (Largest(axis) + gap[axis]) - gap[axis], 0.0f);
    }
    if (axis != Along())
        return Largest(axis);
    // Starting at minus one gap leaves gaps only between children; with no children the result is
    // clamped to 0.
    float length = -gap[axis];
    for (const auto& child : Children())
        if (child->IsActive())
            length += child->Size()[axis] + gap[axis];
    return std::max(length, 0.0f);
}

void Grid::Arrange(Place& place) const
{
    if (columns > 0)
        return ArrangeTable(place.size);
    ArrangeLine(place.size);
    const float room = DeclaredExtent(Along());
    // A line of 400 in a room of 300 is scaled by 0.75 on both axes about the pivot.
    if (squeeze && place.size[Along()] > room)
        place.toScreen =
            place.toScreen * Affine::About(pivot.value_or(anchor) * place.size, Vec2(room / place.size[Along()]), 0);
}

void Grid::ArrangeLine(Vec2 size) const
{
    float used = 0;
    for (const auto& child : Children()) {
        if (!child->IsActive())
            continue;
        const float length = child->Size()[Along()];
        // A column fills from the top while y runs up: in a height of 100, a first child of 30
        // starts at 70.
        SetCell(*child, direction == Direction::Row ? Rect{{used, 0}, {length, size.y}}
                                                    : Rect{{0, size.y - used - length}, {size.x, length}});
        used += length + gap[Along()];
    }
}

void Grid::ArrangeTable(Vec2 size) const
{
    const Vec2 cellSize(Largest(0), Largest(1));
    int index = 0;
    for (const auto& child : Children()) {
        if (!child->IsActive())
            continue;
        // The division is between integers: with 3 columns, index 4 lands in column 1 of row 1,
        // counted from the top.
        const Vec2 offset = Vec2(index % columns, index / columns) * (cellSize + gap);
        SetCell(*child, {{offset.x, size.y - cellSize.y - offset.y}, cellSize});
        ++index;
    }
}

} // namespace torvask::ui
