// Text with markup, set in its rectangle and drawn at the window's own resolution.
// Changing the text reuses the label's memory, so a number that changes every frame allocates nothing.
#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

#include <fmt/core.h>

namespace torvask::ui {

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
    std::string PlainText() const override { return style.markup ? StripMarkup(Text()) : Text(); }
    /// The lines as they are set now.
    const TextLayout& Lines() const;

    TextStyle style;
    /// The colour that `color` turns into toward the baseline.
    std::optional<Paint> colorBelow;
    Stroke outline;
    Stroke glow;
    /// Its size is how far it drops.
    Stroke shadow;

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
};

} // namespace torvask::ui
