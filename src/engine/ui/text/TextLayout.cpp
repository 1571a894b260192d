/*
 * Lays text out by trial: Set measures every character, breaks the lines and compares the result
 * with the box, then repeats all of it at a smaller size until the text fits or gets too small.
 * Place runs once, when the size is settled. The steps hand on characters, lines, size and width
 * through the object, so their order is fixed.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Fonts.h"

#include <algorithm>

namespace torvask::ui {
namespace {

constexpr float smallText = 0.75f;
constexpr float smallestShrink = 0.3f;
constexpr float shrinkStep = 0.95f;
/// Rounding must not make a text overflow the box that was measured from it.
constexpr float slack = 0.01f;

char32_t Capital(char32_t character)
{
    // Each capital stands 0x20 below its small letter, as A at 0x41 and a at 0x61. The exception
    // is there because 0x20 below ÷ is ×.
    const bool latin =
        (character >= U'a' && character <= U'z') || (character >= U'à' && character <= U'þ' && character != U'÷');
    const bool cyrillic = character >= U'а' && character <= U'я';
    return latin || cyrillic ? character - 0x20 : character;
}

/// Chinese and Japanese have no blanks: a line may end after any of their characters.
bool MayEndLine(char32_t character)
{
    return character == U' ' || (character >= 0x2E80 && character <= 0x9FFF) || (character >> 8) == 0xFF;
}

bool Exceeds(float length, float limit)
{
    return limit != TextLayout::unbounded && length > limit + slack;
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, Fonts& fonts)
{
    for (size = style.size;; size *= shrinkStep) {
        Measure(text, style, fonts);
        const bool wordsWhole = BreakLines(style.wrap ? boxWidth : unbounded);
        // BreakLines adds a line even for an empty text, so the subtraction can't wrap round.
        height = size * (1 + style.lineHeight * static_cast<float>(lines.size() - 1));
        const bool fits = !Exceeds(width, boxWidth) && !Exceeds(height, boxHeight);
        // From size 24, a split word is accepted only below 18, at the seventh try (17.6). Below
        // 7.2 the loop ends even if the text still overflows.
        const bool shrunkEnough = wordsWhole || size < style.size * smallText;
        if (!style.shrink || (fits && shrunkEnough) || size < style.size * smallestShrink) {
            break;
        }
    }
    Place(style, boxWidth == unbounded ? width : boxWidth, boxHeight == unbounded ? height : boxHeight);
}

void TextLayout::Reserve(std::size_t length)
{
    characters.reserve(length);
    lines.reserve(1);
}

void TextLayout::Measure(std::string_view text, const TextStyle& style, Fonts& fonts)
{
    characters.clear();
    for (MarkupReader reader(text, style.markup); reader.Next();) {
        PlacedCharacter placed{style.caps ? Capital(reader.character) : reader.character, reader.marks};
        placed.marks.bold |= style.bold;
        placed.marks.italic |= style.italic;
        placed.size = placed.marks.small ? size * smallText : size;
        // A newline keeps an advance of 0 but stays in the list, where BreakLines looks for it.
        if (placed.character >= U' ') {
            placed.advance =
                fonts.Advance(placed.character, placed.marks.bold) * placed.size + style.spacing * size / style.size;
        }
        characters.push_back(placed);
    }
}

bool TextLayout::BreakLines(float limit)
{
    lines.clear();
    width = 0;
    bool wordsWhole = true;
    std::size_t first = 0;
    std::size_t lastChance = 0;
    float pen = 0;
    for (std::size_t i = 0; i < characters.size();) {
        const char32_t character = characters[i].character;
        pen += characters[i].advance;
        // Blanks may hang over the edge. A line takes at least one character, or a very narrow box
        // would hold the loop in place for ever.
        const bool overflows = character > U' ' && i > first && Exceeds(pen, limit);
        if (character == U'\n' || overflows) {
            wordsWhole &= !overflows || lastChance > first;
            // Goes back to the last chance and measures the rest anew. With a limit of 10 and
            // advances of 1, "aaaa bbbbbb" overflows at index 10 and resumes at 5.
            i = !overflows ? i + 1 : lastChance > first ? lastChance : i;
            AddLine(first, i);
            first = i;
            pen = 0;
        } else {
            ++i;
            lastChance = MayEndLine(character) ? i : lastChance;
        }
    }
    AddLine(first, characters.size());
    return wordsWhole;
}

void TextLayout::AddLine(std::size_t first, std::size_t end)
{
    float pen = 0;
    float inked = 0;
    for (std::size_t i = first; i < end; ++i) {
        pen += characters[i].advance;
        inked = characters[i].character > U' ' ? pen : inked;
    }
    lines.push_back({first, end, inked});
    width = std::max(width, inked);
}

void TextLayout::Place(const TextStyle& style, float boxWidth, float boxHeight)
{
    const float top = height + (boxHeight - height) * style.valign;
    // Centres a capital in its line: at size 24 the baseline lies 19.8 below the top, which leaves
    // 4.2 above and below a capital 15.6 high.
    float baseline = top - size * (1 + Fonts::capHeight) / 2;
    for (const Line& line : lines) {
        endX = (boxWidth - line.width) * style.align;
        endY = baseline;
        for (std::size_t i = line.first; i < line.end; ++i) {
            characters[i].x = endX;
            characters[i].y = baseline;
            // Blanks at the end count here, though not in line.width, so endX lies after them.
            endX += characters[i].advance;
        }
        baseline -= size * style.lineHeight;
    }
}

} // namespace torvask::ui
