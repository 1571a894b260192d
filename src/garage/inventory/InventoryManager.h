// The inventory screen: the parts in the bag by type, rarest first, with the chosen one's details, and the crafting
// panel into which two parts are dragged to make a third.
#pragma once

#include "data/CarParts.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "garage/inventory/CraftingRules.h"

#include <optional>
#include <string>
#include <vector>

namespace torvask {

/// One crafting box: it holds the part last dropped in it.
struct CraftingBoxes {
    ui::Widget* box = nullptr;
    const CarParts* activePart = nullptr;

    void InitBoxes(const CarParts& part);
    void Reset();
};

class CombineCraftManager {
public:
    CraftingBoxes box1;
    CraftingBoxes box2;
    /// The recipe last previewed or crafted.
    const CraftingRecipeObj* craftResult = nullptr;
    bool isOpen = false;

    void Bind(ui::Widget& panel, ui::Widget& dragHint);
    void Open();
    void Close();
    void InitResultView();
    /// Takes the ingredients and adds the result, or says why not and takes nothing.
    void Craft();

private:
    void ResetView();
    void ShowResult(const CraftingRecipeObj& recipe);

    ui::Widget* panel = nullptr;
    ui::Widget* hint = nullptr;
};

class InventoryManager : public Component {
public:
    PartTypes type = PartTypes::Performance;
    /// The bag's ids, rarest first, as of the last table.
    std::vector<std::string> sortedList;
    CombineCraftManager craftManager;

    void OpenInventory();
    void CloseInventory();
    void SwitchView(PartTypes tab);
    void RefreshView();
    void OpenCrafting() { craftManager.Open(); }
    void CloseCrafting() { craftManager.Close(); }
    void Crafting();

    void Created() override;
    void Frame() override;

private:
    struct Slot {
        Handle<ui::Widget> widget;
        const CarParts* parts = nullptr;
    };

    void GenerateItemTable(PartTypes tab);
    void Select(std::size_t slot);
    void SetViewerDetail(const CarParts& part, int count);
    void ClearDetail();
    void FollowDrag();

    ui::Widget* screen = nullptr;
    std::vector<Slot> slots;
    std::optional<std::size_t> selected;
    /// A finger that came down on a slot, and whether it has begun to carry the part.
    struct Carry {
        int touchId = -1;
        const CarParts* part = nullptr;
        Vec2 from{0};
        bool lifted = false;
    };
    std::optional<Carry> carry;
};

} // namespace torvask
