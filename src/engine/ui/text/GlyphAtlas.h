// Keeps the pictures of characters, made at the very size they are shown at, packed onto a few textures.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Fonts.h"

#include <map>

namespace torvask::ui {

class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;
    /// Bigger text is drawn enlarged, so that a glyph with its glow always fits a page.
    static constexpr float largestFont = 400;

    /// Pixels. A blank has no page.
    struct Entry {
        Texture* page = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    const Entry& Find(const GlyphLook& look, Fonts& fonts);

    /// Starts afresh once too much has piled up, as it does while a window is resized. Call it between frames.
    void Trim();
    /// Has the pages made so far made ready at the next frame drawn.
    void PrepareToDraw() const;

private:
    Entry Pack(const GlyphBitmap& bitmap);
    /// A page keeps no pixels of its own: for a new graphics context, its glyphs are made again.
    void Remake(Texture& page);

    std::map<GlyphLook, Entry> entries;
    std::vector<TexturePtr> pages;
    /// Those of the last glyph made.
    Fonts* madeWith = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

} // namespace torvask::ui
