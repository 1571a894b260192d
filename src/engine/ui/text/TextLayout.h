// Sets a text in lines inside a box: wrapping, shrinking to fit and aligning. All lengths are layout units.
#pragma once

#include "engine/ui/text/Markup.h"

#include <vector>

namespace torvask::ui {

class Fonts;

struct TextStyle {
    float size = 24;
    bool bold = false;
    bool italic = false;
    bool caps = false;
    /// Extra room after each character.
    float spacing = 0;
    /// From one baseline to the next, as a share of `size`.
    float lineHeight = 1.25f;
    /// 0 is left, 1 is right.
    float align = 0.5f;
    /// 0 is bottom, 1 is top.
    float valign = 0.5f;
    bool wrap = false;
    bool shrink = true;
    /// False shows tags as they stand, for what a player types.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t character = 0;
    Marks marks;
    float size = 0;
    float advance = 0;
    /// The pen on the baseline, from the box's bottom left corner.
    float x = 0, y = 0;
};

class TextLayout {
public:
    /// A side of the box given as this is as long as the text needs.
    static constexpr float unbounded = -1;

    /// Reuses its memory, so setting texts of a similar length allocates nothing.
    void Set(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, Fonts& fonts);

    void Reserve(std::size_t length);

    std::vector<PlacedCharacter> characters;
    /// What the lines take up.
    float width = 0, height = 0;
    /// The font size after shrinking.
    float size = 0;
    /// Where a next character would go.
    float endX = 0, endY = 0;

private:
    struct Line {
        std::size_t first, end;
        float width;
    };

    void Measure(std::string_view text, const TextStyle& style, Fonts& fonts);
    /// False when a word had to be split.
    bool BreakLines(float limit);
    void AddLine(std::size_t first, std::size_t end);
    void Place(const TextStyle& style, float boxWidth, float boxHeight);

    std::vector<Line> lines;
};

} // namespace torvask::ui
