/*
 * Turns a character and its style into an advance and a coverage bitmap, using FreeType. Both
 * calls first ask Faces::Find for a face and a glyph index, so width and picture come from the
 * same font. Rasterise then sizes, fattens, leans, renders, pads and blurs, in that order. Advance
 * works in font units, so the size that Rasterise leaves set on a face doesn't matter to it.
 */
#include "engine/ui/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace torvask::ui {
namespace {

constexpr float subpixels = 64;
constexpr FT_Fixed fixedOne = 0x10000;
/// The fallback has no bold cut, so its strokes are fattened by this share of the font size.
constexpr float imitatedBold = 0.016f;
/// Three box blurs are close to a Gaussian one.
constexpr int blurPasses = 3;

void Fatten(FT_Outline& outline, float pixels)
{
    // Outline coordinates count 64 to a pixel. Emboldening makes the shape wider and higher by 2 *
    // amount but keeps its lower left corner, so it is moved back by half of that to grow evenly
    // on all sides.
    const auto amount = static_cast<FT_Pos>(pixels * subpixels);
    FT_Outline_Embolden(&outline, 2 * amount);
    FT_Outline_Translate(&outline, -amount, -amount);
}

GlyphBitmap CopyWithMargin(const FT_GlyphSlotRec& slot, int margin)
{
    const auto columns = static_cast<int>(slot.bitmap.width);
    const auto rows = static_cast<int>(slot.bitmap.rows);
    GlyphBitmap copy{slot.bitmap_left - margin, slot.bitmap_top + margin, columns + 2 * margin, rows + 2 * margin, {}};
    copy.coverage.resize(static_cast<std::size_t>(copy.width * copy.height));
    for (int row = 0; row < rows; ++row) {
        std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, columns,
                    copy.coverage.data() + (row + margin) * copy.width + margin);
    }
    return copy;
}

/// Box-blurs every row and swaps rows with columns, so that two calls blur both ways.
void BlurAndTranspose(GlyphBitmap& bitmap, int radius)
{
    std::vector<std::uint8_t> result(bitmap.coverage.size());
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.coverage.data() + y * bitmap.width;
        // The sum slides over 2 * radius + 1 pixels, and those beyond the row count as 0. With
        // radius 1, the row 0 90 0 0 becomes 30 30 30 0.
        int sum = 0;
        for (int x = -radius; x < bitmap.width; ++x) {
            sum += x + radius < bitmap.width ? row[x + radius] : 0;
            sum -= x - radius > 0 ? row[x - radius - 1] : 0;
            if (x >= 0) {
                result.data()[x * bitmap.height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
        }
    }
    bitmap.coverage = std::move(result);
    std::swap(bitmap.width, bitmap.height);
}

} // namespace

struct Fonts::Faces {
    struct Glyph {
        FT_Face face;
        FT_UInt index;
    };

    // Closes the open faces along with the library. Faces is a member of Fonts, so this also runs
    // when the constructor of Fonts throws.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const std::string& file) const
    {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            throw std::runtime_error("cannot open the font " + file);
        }
        return face;
    }

    Glyph Find(char32_t character, bool wantBold)
    {
        const FT_Face first = wantBold ? bold : regular;
        // FreeType gives index 0 for a character that a font lacks. A 0 from the fallback is
        // passed on and draws its sign for a missing glyph.
        if (const FT_UInt index = FT_Get_Char_Index(first, character)) {
            return {first, index};
        }
        if (!fallback) {
            fallback = Open(fallbackFile);
        }
        return {fallback, FT_Get_Char_Index(fallback, character)};
    }

    FT_Library library = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    FT_Face fallback = nullptr;
    std::string fallbackFile;
};

Fonts::Fonts(const FontFiles& files) : faces(std::make_unique<Faces>())
{
    if (FT_Init_FreeType(&faces->library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    faces->regular = faces->Open(files.regular);
    faces->bold = faces->Open(files.bold);
    faces->fallbackFile = files.fallback;
}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, bool bold)
{
    const auto [face, index] = faces->Find(character, bold);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap Fonts::Rasterise(const GlyphLook& look)
{
    const auto [face, index] = faces->Find(look.character, look.bold);
    FT_Set_Char_Size(face, 0, std::lround(look.size * subpixels), 0, 0);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    FT_Outline& outline = face->glyph->outline;
    // When bold is wanted, Find returns either the bold face or the fallback, so only the fallback
    // gets the extra: 0.8 pixels at size 50.
    Fatten(outline, look.spread + (look.bold && face != faces->bold ? imitatedBold * look.size : 0));
    if (look.italic) {
        const FT_Matrix shear{fixedOne, static_cast<FT_Fixed>(lean * fixedOne), 0, fixedOne};
        FT_Outline_Transform(&outline, &shear);
        // Leaning about half its height keeps a capital centred on its place.
        FT_Outline_Translate(&outline, -std::lround(lean * capHeight * look.size * subpixels / 2), 0);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || face->glyph->bitmap.rows == 0) {
        return {};
    }
    // Rounded up, so that a blur of 1 still has an effect. A blur of 4 gives radius 2 and a margin
    // of 7: three passes spread the shape by 6, and the spare pixel keeps neighbours on an atlas
    // page apart.
    const int radius = (look.blur + blurPasses - 1) / blurPasses;
    GlyphBitmap bitmap = CopyWithMargin(*face->glyph, 1 + radius * blurPasses);
    // Each pass transposes the bitmap, so their number must be even: six leave it upright, blurred
    // three times each way.
    for (int pass = 0; radius > 0 && pass < 2 * blurPasses; ++pass) {
        BlurAndTranspose(bitmap, radius);
    }
    return bitmap;
}

} // namespace torvask::ui
