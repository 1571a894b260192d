// The strip of thumbnails that slides up over a cutscene: a tap jumps the comic to the step a thumbnail stands for.
#pragma once

#include "cinematics/CutsceneContent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace torvask {

class StrivelThumbnailMenu : public Component {
public:
    bool useThumbnailMenu = false;
    bool useMenuToggleButton = true;
    std::string openMenuIcon = "icons/display";
    std::string closeMenuIcon = "icons/chevron_down";
    float menuHeight = 100;
    int menuPadding = 10;
    std::vector<ThumbnailMenuItem> thumbnails;
    bool isOpen = false;
    /// The layout's "Menu" under the comic's screen.
    Handle<ui::Widget> targetCanvas;

    void InitializeMenu();
    void SetMenuHeightAndPadding(float h, float p);
    void HandleThumbnailButton(int index);
    void ToggleMenu();
    void SetMenuOpen(bool menuIsOpen);
    void UpdateMenuToggleSprite();
    bool ScreenPointIsInsideMenu(Vec2 point) const;
    void Frame() override;

    /// The button size of a thumbnail of that shape.
    static Vec2 ThumbnailSize(Vec2 picture, float height, int padding);

private:
    Handle<ui::Widget> menuRoot;
    Handle<ui::Widget> menu;
    Handle<ui::Widget> menuToggle;
    Handle<ui::Widget> menuContent;
    Vec2 menuPositionTarget{0};
};

} // namespace torvask
