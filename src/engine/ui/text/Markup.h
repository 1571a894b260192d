// Reads a label's UTF-8 text one character at a time, turning its tags into the style of what follows.
// The tags are [RRGGBB], [RRGGBBAA] and [-], [b], [i], [sub] and [sup] with their [/...], and <color=...> with
// </color>.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvask::ui {

struct Marks {
    /// 0xRRGGBBAA; none leaves the label's own colour.
    std::optional<std::uint32_t> color;
    bool bold = false;
    bool italic = false;
    bool small = false;
};

class MarkupReader {
public:
    explicit MarkupReader(std::string_view text, bool withTags = true) : rest(text), readsTags(withTags) {}

    /// Moves to the next character; false at the end.
    bool Next();

    char32_t character = 0;
    /// The character as it stands in the text.
    std::string_view bytes;
    Marks marks;

private:
    bool SkipTag();
    bool ApplySquareTag(std::string_view tag);
    bool ApplyAngleTag(std::string_view tag);
    void PushColor(std::optional<std::uint32_t> color);
    void PopColor();

    std::string_view rest;
    bool readsTags;
    std::array<std::optional<std::uint32_t>, 8> outerColors{};
    std::size_t depth = 0;
};

std::string StripMarkup(std::string_view text);

/// "RRGGBB" or "RRGGBBAA" as 0xRRGGBBAA.
std::optional<std::uint32_t> ParseHexColor(std::string_view digits);

/// Whether a byte of UTF-8 is other than the first of its character.
constexpr bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace torvask::ui
