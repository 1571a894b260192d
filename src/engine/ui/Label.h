// Text with markup, set in its rectangle and drawn at the window's own resolution.
// Changing the text reuses the label's memory, so a number that changes every frame allocates nothing.
#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

#include <fmt/core.h>
#include <limits>

namespace torvask::ui {

class GlyphAtlas;

class Label : public Widget {
public:
    Label();

    /// Replaces the layout's text, in every language.
    void SetText(std::string_view value);
    void SetNumber(long long value) { Format("{}", value); }
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args)
    {
        SetFormatted(format, fmt::make_format_args(args...));
    }
    /// Keeps the layout's text, and puts these in place of its {0}, {1}... in whichever language is shown.
    template <class... Args>
    void Fill(const Args&... args)
    {
        std::size_t index = 0;
        (SetArgument(index++, fmt::make_format_args(args)), ...);
    }

    /// With its markup.
    const std::string& Text() const;
    /// As drawn: without markup, unless the label draws its text as it stands.
    std::string PlainText() const override;
    /// The lines as they are set now.
    const TextLayout& Lines() const;
    /// Draws only the first `count` of the characters as they are set, for a text that is typed out: the whole text
    /// is set at once, so that the words still to come move none of those shown, and typing takes no memory. Setting
    /// a text shows all of it again.
    void Reveal(std::size_t count) { revealed = count; }
    /// Makes the pictures of the characters of its text, of `characters` and of `more` at the text's size, in each
    /// of the looks it draws them in, so that showing them later takes no memory.
    void MakeGlyphs(GlyphAtlas& atlas, float pixelsPerUnit, std::string_view more) const;

    TextStyle style;
    /// The colour that `color` turns into toward the baseline.
    std::optional<Paint> colorBelow;
    Stroke outline;
    Stroke glow;
    /// Its size is how far it drops.
    Stroke shadow;
    /// Those that the code may write into it besides its text, such as the digits of a number.
    std::string characters;

protected:
    bool ReadKey(const Key& key) override;
    void Refresh() override;
    float ContentExtent(int axis) const override { return axis == 0 ? Lines().width : Lines().height; }
    void Draw(Painter& painter) const override;

private:
    struct Translation {
        std::string language;
        std::string text;
    };
    struct Layer;

    void SetFormatted(fmt::string_view format, fmt::format_args args);
    void SetArgument(std::size_t index, fmt::format_args value);
    void ReadText(const ContentNode& node);
    void Translate() const;
    template <class Each>
    void ForEachLayer(bool disabled, Each&& each) const;
    void DrawLayer(Painter& painter, const Layer& layer) const;

    /// English first.
    std::vector<Translation> translations;
    std::vector<std::string> arguments;
    /// Without one, the text is aligned as the pivot is.
    bool hasAlign = false;

    mutable std::string text;
    /// What `text` was translated into; empty when that has to be done anew.
    mutable std::string language;
    mutable TextLayout lines;
    mutable TextStyle linesStyle;
    mutable Vec2 linesBox;
    mutable bool linesStale = true;
    std::size_t revealed = std::numeric_limits<std::size_t>::max();
};

} // namespace torvask::ui
