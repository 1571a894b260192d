/*
 * Builds a row of thumbnail buttons and slides it in and out over the comic. Frame sets the menu
 * up as soon as `targetCanvas` is given, with `menuRoot` marking that this is done, so the
 * thumbnails and sizes should be filled in before then. Opening and closing only flip `isOpen` and
 * swap the icon; Frame does the moving. A tap on a thumbnail hands its step to the comic.
 */
#include "cinematics/StrivelThumbnailMenu.h"

#include "engine/comic/Comic.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace torvask {

Vec2 StrivelThumbnailMenu::ThumbnailSize(Vec2 picture, float height, int padding)
{
    const float d = height - 2 * static_cast<float>(padding);
    // Keeps the picture's proportions within the height less the padding at both edges: 160 by 90
    // at height 100 and padding 10 becomes about 142 by 80. A picture without height gets a
    // square.
    return picture.y > 0 ? Vec2(picture.x / picture.y * d, d) : Vec2(d);
}

void StrivelThumbnailMenu::InitializeMenu()
{
    ui::Widget& root = *targetCanvas;
    menuRoot = root;
    menu = root.Get("ThumbnailMenu");
    menuToggle = root.Get("MenuButton");
    menuContent = root.Get("ThumbnailMenu/Viewport/Content");
    menuPositionTarget.y = -menuHeight;
    // The same place where Frame rests a closed strip, so a menu that starts closed does not slide
    // on its first frames.
    menu->position = {menuPositionTarget.x, -menuHeight - 20};

    root.OnClick("MenuButton", [this] { ToggleMenu(); });
    if (useMenuToggleButton)
        UpdateMenuToggleSprite();
    else
        menuToggle->SetActive(false);

    // Drops the buttons of an earlier setup, so running it again does not double the row.
    menuContent->DestroyClones();
    auto& prototype = menuContent->Get("HandleThumbnailButton");
    for (int i = 0; i < std::ssize(thumbnails); ++i) {
        const ThumbnailMenuItem& item = thumbnails[static_cast<std::size_t>(i)];
        ui::Widget& button = prototype.Clone();
        auto& picture = button.Get<ui::Sprite>("Thumb");
        picture.SetImage(item.thumbnail);
        button.Get<ui::Label>("Step/Label").SetNumber(item.step + 1);
        // The button holds an index, not the item, so `thumbnails` must not be shortened or
        // reordered while the row stands.
        dynamic_cast<ui::Button&>(button).onClick = [this, i] { HandleThumbnailButton(i); };
    }
    SetMenuHeightAndPadding(menuHeight, static_cast<float>(menuPadding));
}

void StrivelThumbnailMenu::SetMenuHeightAndPadding(float h, float /*p*/)
{
    menu->SetHeight(h);
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        // Child 0 is the prototype, so thumbnail 0 is child 1, and so on. A button whose picture
        // has no texture keeps the size it has.
        ui::Widget* child = menuContent->Children().size() > i + 1 ? menuContent->Children()[i + 1].get() : nullptr;
        const ui::Sprite* picture = child ? dynamic_cast<const ui::Sprite*>(child->Find("Thumb")) : nullptr;
        if (!picture || !picture->GetTexture())
            continue;
        const Vec2 shape(picture->GetTexture()->Width(), picture->GetTexture()->Height());
        child->SetSize(ThumbnailSize(shape, menuHeight, menuPadding));
    }
}

void StrivelThumbnailMenu::HandleThumbnailButton(int index)
{
    const ThumbnailMenuItem& item = thumbnails[static_cast<std::size_t>(index)];
    comic::SetTargetStep(item.step);
    // Moving the shown step along with the target leaves no distance for the comic to travel;
    // otherwise it makes its way there itself.
    if (item.instantTransition)
        comic::SetInterpolatedStep(static_cast<float>(item.step));
}

void StrivelThumbnailMenu::ToggleMenu()
{
    isOpen = !isOpen;
    UpdateMenuToggleSprite();
}

void StrivelThumbnailMenu::SetMenuOpen(bool menuIsOpen)
{
    isOpen = menuIsOpen;
    UpdateMenuToggleSprite();
}

void StrivelThumbnailMenu::UpdateMenuToggleSprite()
{
    if (!menuToggle)
        return;
    auto& icon = menuToggle->Get<ui::Sprite>("Icon");
    icon.SetImage(isOpen ? closeMenuIcon : openMenuIcon);
    icon.color = ui::Paint(Color(1));
    icon.SetActive(true);
}

bool StrivelThumbnailMenu::ScreenPointIsInsideMenu(Vec2 point) const
{
    // A widget that is gone or hidden takes no point, so a hidden toggle does not claim touches
    // meant for the comic.
    const auto inside = [point](const Handle<ui::Widget>& widget) {
        return widget && widget->IsVisible() && widget->ScreenRect().Contains(point);
    };
    return inside(menu) || inside(menuToggle);
}

void StrivelThumbnailMenu::Frame()
{
    if (!menuRoot && targetCanvas)
        InitializeMenu();
    if (!menuRoot)
        return;
    menuRoot->SetActive(useThumbnailMenu);
    // Closed, the strip rests its full height and 20 units more below its open place, so that no
    // edge of it peeks in.
    menuPositionTarget.y = isOpen ? 0 : -menuHeight - 20;
    const bool toggleShown = useThumbnailMenu && useMenuToggleButton;
    if (menuToggle->IsActive() != toggleShown)
        menuToggle->SetActive(toggleShown);
    // Closes a share of the remaining gap: about 13 percent a frame at 60 frames a second, and all
    // of it from 0.125 seconds on, never beyond.
    menu->position += (menuPositionTarget - menu->position) * Clamp01(Time::RealDelta() * 8);
    menuRoot->SetOrder(9999);
}

} // namespace torvask
