// The interface's typefaces: which one has a character, how wide it is, and its picture at a size in pixels.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace torvask::ui {

struct FontFiles {
    std::string regular;
    std::string bold;
    /// Stands in for characters that the other two lack. Opened only when one is met.
    std::string fallback;
};

/// One picture of a character. The lengths are pixels.
struct GlyphLook {
    char32_t character = 0;
    bool bold = false;
    bool italic = false;
    float size = 0;
    /// Fattens the shape all round, for outlines.
    float spread = 0;
    int blur = 0;

    auto operator<=>(const GlyphLook&) const = default;
};

/// Coverage, top row first. `left` and `top` lead from the pen on the baseline to its top left corner, y up.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class Fonts {
public:
    /// The height of a capital, as a share of the font size. Text is centred on it.
    static constexpr float capHeight = 0.65f;
    /// How far italics lean, as a share of their height.
    static constexpr float lean = 0.22f;

    /// Throws when a font cannot be opened.
    explicit Fonts(const FontFiles& files);
    ~Fonts();

    /// How far the pen moves, as a share of the font size.
    float Advance(char32_t character, bool bold);
    GlyphBitmap Rasterise(const GlyphLook& look);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace torvask::ui
