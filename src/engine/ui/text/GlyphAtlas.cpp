/*
 * Rasterises a look when it is first asked for, packs the picture into rows on a page and keeps
 * its place in a map. Entries point at pages, so Trim drops both together, and references handed
 * out by Find end there. The Fonts given to Find must outlive the pages, since Remake rasterises
 * through them again.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace torvask::ui {
namespace {

constexpr std::size_t mostPages = 12;

}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphLook& look, Fonts& fonts)
{
    auto found = entries.find(look);
    if (found == entries.end()) {
        madeWith = &fonts;
        found = entries.emplace(look, Pack(fonts.Rasterise(look))).first;
    }
    return found->second;
}

void GlyphAtlas::Trim()
{
    if (pages.size() > mostPages) {
        entries.clear();
        pages.clear();
    }
}

void GlyphAtlas::PrepareToDraw() const
{
    for (const TexturePtr& page : pages)
        Texture::PrepareForInterface(page, false, 1);
}

void GlyphAtlas::Remake(Texture& page)
{
    for (const auto& [look, entry] : entries)
        if (entry.page == &page)
            page.Update(entry.x, entry.y, entry.width, entry.height, madeWith->Rasterise(look).coverage);
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap)
{
    // Find stores this blank entry as well, so a space isn't rasterised each time.
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > pageSize) {
        return {};
    }
    if (shelfX + bitmap.width > pageSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    // After Trim the shelf position is stale, but the empty page list leads here and sets it back
    // to 0.
    if (pages.empty() || shelfY + bitmap.height > pageSize) {
        pages.push_back(std::make_shared<Texture>(pageSize, pageSize, PixelFormat::Alpha));
        pages.back()->remake = [this](Texture& page) { Remake(page); };
        shelfX = shelfY = shelfHeight = 0;
    }
    const Entry entry{pages.back().get(), shelfX, shelfY, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    entry.page->Update(shelfX, shelfY, bitmap.width, bitmap.height, bitmap.coverage);
    shelfX += bitmap.width;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    return entry;
}

} // namespace torvask::ui
