#include "engine/ui/Label.h"

#include "engine/ui/Key.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace torvask::ui {
namespace {

constexpr std::string_view english = "en";
constexpr std::size_t usualLength = 40;
/// A glow is the shape fattened by this share of its size, then blurred.
constexpr float glowSpread = 0.12f;

Color Unpack(std::uint32_t rgba)
{
    return Color(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

/// Sizes come in steps, so that the atlas does not fill up with near copies.
float Stepped(float pixels)
{
    return std::round(pixels * 4) / 4;
}

/// A "{n}" in a text starts at `i`.
bool IsSlot(std::string_view pattern, std::size_t i)
{
    return pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
}

/// The argument that the "{n}" at `i` stands for; 10 or more where n is no digit.
std::size_t SlotIndex(std::string_view pattern, std::size_t i)
{
    return static_cast<std::size_t>(static_cast<unsigned char>(pattern[i + 1]) - '0');
}

} // namespace

/// One pass over the characters. Lengths are layout units.
struct Label::Layer {
    Paint top;
    Paint bottom;
    float spread = 0;
    float blur = 0;
    Vec2 offset = {};
    bool takesMarkup = false;
};

namespace {

/// Pixels a layout unit: text bigger than the largest font is drawn enlarged.
float DensityFor(const TextLayout& set, float pixelsPerUnit)
{
    return std::min(pixelsPerUnit, GlyphAtlas::largestFont / set.size);
}

/// `spread` and `blur` are the layer's, in layout units.
GlyphLook LookOf(const PlacedCharacter& placed, float spread, float blur, float density)
{
    return {placed.character,          placed.marks.bold,         placed.marks.italic, Stepped(placed.size * density),
            Stepped(spread * density), RoundToInt(blur * density)};
}

} // namespace

Label::Label()
{
    text.reserve(usualLength);
}

void Label::SetText(std::string_view value)
{
    translations.clear();
    revealed = std::numeric_limits<std::size_t>::max();
    if (text != value) {
        text = value;
        linesStale = true;
    }
}

void Label::SetFormatted(fmt::string_view format, fmt::format_args args)
{
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    SetText({buffer.data(), buffer.size()});
}

void Label::SetArgument(std::size_t index, fmt::format_args value)
{
    // The texts have room for as many as they have slots; a value for none of them would not show.
    if (index >= arguments.size())
        return;
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), "{}", value);
    const std::string_view written(buffer.data(), buffer.size());
    if (arguments[index] != written) {
        arguments[index] = written;
        language.clear();
    }
}

std::string Label::PlainText() const
{
    std::string plain = style.markup ? StripMarkup(Text()) : Text();
    // What is not revealed yet cannot be seen: cut after as many characters, the later bytes of each included.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if ((plain[i] & 0xC0) != 0x80 && characters++ == revealed)
            return plain.substr(0, i);
    return plain;
}

const std::string& Label::Text() const
{
    if (!translations.empty() && language != Ui::Language())
        Translate();
    return text;
}

void Label::Translate() const
{
    language = Ui::Language();
    const auto match = std::ranges::find(translations, language, &Translation::language);
    const std::string& pattern = (match != translations.end() ? *match : translations.front()).text;
    text.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isSlot = IsSlot(pattern, i);
        const std::size_t slot = isSlot ? SlotIndex(pattern, i) : arguments.size();
        if (slot < arguments.size())
            text += arguments[slot];
        else if (!isSlot)
            text += pattern[i];
        i += isSlot ? 2 : 0;
    }
    linesStale = true;
}

void Label::ReadText(const ContentNode& node)
{
    language.clear();
    translations = {{std::string(english), (node.IsString() ? node : node[english]).As<std::string>()}};
    if (!node.IsString())
        for (const auto& [code, translated] : node.Members())
            if (code != english && !translated.As<std::string>().empty())
                translations.push_back({code, translated.As<std::string>()});
    // Room for the arguments and the text they make, so that filling them in during a race takes no memory.
    std::size_t longest = 0;
    for (const Translation& translation : translations) {
        longest = std::max(longest, translation.text.size());
        for (std::size_t i = 0; i < translation.text.size(); ++i)
            if (IsSlot(translation.text, i) && SlotIndex(translation.text, i) < 10)
                arguments.resize(std::max(arguments.size(), SlotIndex(translation.text, i) + 1));
    }
    text.reserve(longest + arguments.size() * 16);
}

bool Label::ReadKey(const Key& key)
{
    int third = 0;
    if (key.name == "text") {
        ReadText(key.node);
    } else if (key.Into("align", third, {"left", "center", "right"})) {
        style.align = static_cast<float>(third) / 2;
        hasAlign = true;
    } else if (key.Into("valign", third, {"bottom", "middle", "top"})) {
        style.valign = static_cast<float>(third) / 2;
    } else {
        return key.Into("font", style.size) || key.Into("bold", style.bold) || key.Into("italic", style.italic) ||
               key.Into("caps", style.caps) || key.Into("spacing", style.spacing) || key.Into("wrap", style.wrap) ||
               key.Into("lineHeight", style.lineHeight) || key.Into("shrink", style.shrink) ||
               key.Into("colorBelow", colorBelow) || key.Into("outline", outline) || key.Into("glow", glow) ||
               key.Into("shadow", shadow) || key.Into("characters", characters) || Widget::ReadKey(key);
    }
    return true;
}

void Label::Refresh()
{
    // Other labels are set only when they are drawn; these are measured whenever a finger comes down.
    if (lengths[0].automatic || lengths[1].automatic)
        lines.Reserve(usualLength);
}

const TextLayout& Label::Lines() const
{
    const Vec2 box(lengths[0].automatic ? TextLayout::unbounded : DeclaredExtent(0),
                   lengths[1].automatic ? TextLayout::unbounded : DeclaredExtent(1));
    TextStyle wanted = style;
    wanted.align = hasAlign ? style.align : pivot.value_or(anchor).x;
    const std::string& shown = Text();
    if (std::exchange(linesStale, false) || box != linesBox || wanted != linesStyle) {
        lines.Set(shown, wanted, box.x, box.y, Ui::Get().GetFonts());
        linesBox = box;
        linesStyle = wanted;
    }
    return lines;
}

template <class Each>
void Label::ForEachLayer(bool disabled, Each&& each) const
{
    if (glow.size > 0 && !disabled)
        each(Layer{glow.paint, glow.paint, glow.size * glowSpread, glow.size});
    if (shadow.size > 0)
        each(Layer{shadow.paint, shadow.paint, outline.size, 0, Vec2(0.5f, -1) * shadow.size});
    if (outline.size > 0)
        each(Layer{outline.paint, outline.paint, outline.size});
    each(Layer{.top = color, .bottom = colorBelow.value_or(color), .takesMarkup = true});
}

void Label::Draw(Painter& painter) const
{
    ForEachLayer(painter.GetPlace().disabled, [&](const Layer& layer) { DrawLayer(painter, layer); });
}

void Label::MakeGlyphs(GlyphAtlas& atlas, float pixelsPerUnit, std::string_view more) const
{
    // Room for a longer text than the one it shows now, such as a figure that gains digits.
    lines.Reserve(usualLength);
    const TextLayout& set = Lines();
    Fonts& fonts = Ui::Get().GetFonts();
    const std::string written = characters + std::string(more);
    const auto make = [&](const TextLayout& shown) {
        TextStyle atTextSize = style;
        atTextSize.size = shown.size;
        atTextSize.shrink = false;
        TextLayout extra;
        extra.Set(written, atTextSize, TextLayout::unbounded, TextLayout::unbounded, fonts);
        const float density = DensityFor(shown, pixelsPerUnit);
        ForEachLayer(false, [&](const Layer& layer) {
            for (const TextLayout* each : {&shown, static_cast<const TextLayout*>(&extra)})
                for (const PlacedCharacter& placed : each->characters)
                    if (placed.character > U' ')
                        atlas.Find(LookOf(placed, layer.spread, layer.blur, density), fonts);
        });
    };
    make(set);
    // A figure that gains characters shrinks to fit its box: what the code writes is made at each size that up to
    // three more of the widest of them would shrink it to.
    char widest = 0;
    float widestAdvance = 0;
    for (const char character : characters) {
        if (static_cast<unsigned char>(character) >= 0x80)
            continue;
        const float advance = fonts.Advance(character, style.bold);
        if (advance > widestAdvance)
            std::tie(widest, widestAdvance) = std::tuple(character, advance);
    }
    if (!style.shrink || widest == 0)
        return;
    TextLayout longer;
    for (std::size_t added = 1; added <= 3; ++added) {
        longer.Set(Text() + std::string(added, widest), linesStyle, linesBox.x, linesBox.y, fonts);
        if (longer.size != set.size)
            make(longer);
    }
}

void Label::DrawLayer(Painter& painter, const Layer& layer) const
{
    const TextLayout& set = Lines();
    const float density = DensityFor(set, painter.pixelsPerUnit);
    const bool unscaled = painter.GetPlace().toScreen.right == Vec2(1, 0);
    const Vec2 start = unscaled ? painter.Snap(layer.offset) : layer.offset;
    const Color top = painter.Resolve(layer.top);
    const Color bottom = painter.Resolve(layer.bottom);
    const std::size_t shown = std::min(revealed, set.characters.size());
    for (const PlacedCharacter& placed : std::span(set.characters).first(shown)) {
        if (placed.character <= U' ')
            continue;
        const GlyphLook look = LookOf(placed, layer.spread, layer.blur, density);
        const GlyphAtlas::Entry& glyph = painter.glyphs.Find(look, Ui::Get().GetFonts());
        if (!glyph.page)
            continue;
        const auto corner = [&](int right, int down) {
            const Vec2 fromPen(glyph.left + right, glyph.top - down);
            const bool marked = layer.takesMarkup && placed.marks.color;
            return Painter::Corner{start + (glm::round(Vec2(placed.x, placed.y) * density) + fromPen) / density,
                                   Vec2(glyph.x + right, glyph.y + down) / float{GlyphAtlas::pageSize},
                                   marked ? painter.Resolve(Unpack(*placed.marks.color))
                                          : Lerp(bottom, top, fromPen.y / (look.size * Fonts::capHeight))};
        };
        painter.Quad(painter.Brush(glyph.page), corner(0, glyph.height), corner(glyph.width, 0));
    }
}

} // namespace torvask::ui
