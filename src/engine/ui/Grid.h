// Lines its active children up in a row, a column or rows of several, and is as long as they are.
#pragma once

#include "engine/ui/Widget.h"

namespace torvask::ui {

class Grid : public Widget {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Row;
    Vec2 gap;
    /// Above 0, the children fill rows of this many cells, each the size of the largest child.
    int columns = 0;

protected:
    bool ReadKey(const Key& key) override;
    float Extent(int axis) const override;
    float Room(int axis) const override { return DeclaredExtent(axis); }
    float ContentExtent(int axis) const override;
    void Arrange(Place& place) const override;

private:
    int Along() const { return static_cast<int>(direction); }
    int ActiveCount() const;
    float Largest(int axis) const;
    void ArrangeLine(Vec2 size) const;
    void ArrangeTable(Vec2 size) const;

    /// Scales a line down when it is longer than the size in its layout.
    bool squeeze = false;
};

} // namespace torvask::ui
