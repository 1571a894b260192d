/*
 * Walks UTF-8 text from front to back: Next uses up the tags at the front, which change the marks,
 * then cuts off one character. Anything that isn't a known tag stays in place and is read as plain
 * text. The reader only holds views into the caller's text, which must outlive it.
 */
#include "engine/ui/text/Markup.h"

#include <bit>
#include <charconv>
#include <utility>

namespace torvask::ui {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

std::optional<std::uint32_t> NamedColor(std::string_view name)
{
    constexpr std::pair<std::string_view, std::uint32_t> colors[] = {
        {"red", 0xFF3B4EFF}, {"green", 0x35FFA0FF}, {"cyan", 0x19E3FFFF}, {"yellow", 0xFFF800FF}};
    for (const auto& [known, color] : colors) {
        if (name == known) {
            return color;
        }
    }
    return name.starts_with('#') ? ParseHexColor(name.substr(1)) : std::nullopt;
}

char32_t Decode(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading one bits of the first byte give the length. For é, bytes C3 A9, that is two; the
    // mask 1F leaves 3, and 3 << 6 | 0x29 makes 0xE9. A stray continuation byte has a single one,
    // and a character cut short has fewer bytes than it announces.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length != bytes.size()) {
        return replacementCharacter;
    }
    char32_t character = lead & (0x7Fu >> length);
    for (const char byte : bytes.substr(1)) {
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    return character;
}

} // namespace

bool MarkupReader::Next()
{
    while (readsTags && SkipTag()) {
    }
    if (rest.empty()) {
        return false;
    }
    std::size_t length = 1;
    while (length < rest.size() && ContinuesCharacter(rest[length])) {
        ++length;
    }
    bytes = rest.substr(0, length);
    character = Decode(bytes);
    rest.remove_prefix(length);
    return true;
}

bool MarkupReader::SkipTag()
{
    const bool square = rest.starts_with('[');
    if (!square && !rest.starts_with('<')) {
        return false;
    }
    // In "[[b]" the first bracket yields the unknown tag "[b", so that bracket is shown and the
    // next call reads [b].
    const std::size_t end = rest.find(square ? ']' : '>');
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = rest.substr(1, end - 1);
    if (!(square ? ApplySquareTag(tag) : ApplyAngleTag(tag))) {
        return false;
    }
    rest.remove_prefix(end + 1);
    return true;
}

bool MarkupReader::ApplySquareTag(std::string_view tag)
{
    if (tag == "-") {
        PopColor();
        return true;
    }
    if (const auto color = ParseHexColor(tag)) {
        PushColor(color);
        return true;
    }
    // Styles are switches, not a stack: one [/b] ends bold after any number of [b], and [/sub]
    // ends [sup] too.
    const bool opens = !tag.starts_with('/');
    const std::string_view name = tag.substr(opens ? 0 : 1);
    if (name == "b") {
        marks.bold = opens;
    } else if (name == "i") {
        marks.italic = opens;
    } else if (name == "sub" || name == "sup") {
        marks.small = opens;
    } else {
        return false;
    }
    return true;
}

bool MarkupReader::ApplyAngleTag(std::string_view tag)
{
    constexpr std::string_view opening = "color=";
    if (tag.starts_with(opening)) {
        // An unknown name still pushes, as no colour, so that its closing tag has something to
        // pop.
        PushColor(NamedColor(tag.substr(opening.size())));
    } else if (tag == "/color") {
        PopColor();
    } else {
        return false;
    }
    return true;
}

void MarkupReader::PushColor(std::optional<std::uint32_t> color)
{
    if (depth < outerColors.size()) {
        outerColors[depth++] = marks.color;
    }
    marks.color = color;
}

void MarkupReader::PopColor()
{
    // One closing tag too many gives the label's own colour.
    marks.color = depth > 0 ? outerColors[--depth] : std::nullopt;
}

std::string StripMarkup(std::string_view text)
{
    std::string plain;
    for (MarkupReader reader(text); reader.Next();) {
        plain += reader.bytes;
    }
    return plain;
}

std::optional<std::uint32_t> ParseHexColor(std::string_view digits)
{
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // The length check comes first and keeps the value within 32 bits. The end pointer proves that
    // every character was a digit.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get full alpha: FF3B4E becomes 0xFF3B4EFF.
    return digits.size() == 6 ? value << 8 | 0xFF : value;
}

} // namespace torvask::ui
