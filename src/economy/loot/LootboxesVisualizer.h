// The loot-box viewer: a 3D box floats on the reward pedestal in the middle of the screen until the player taps it or
// its open button; then it opens and hands over to the reveal of what it holds.
#pragma once

#include "data/Enums.h"
#include "data/LootReward.h"
#include "engine/render/Texture.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>
#include <vector>

namespace torvask {

class LootboxAnimator;

class LootboxesVisualizer : public Component {
public:
    /// What the opening leads to.
    enum class VisualType { Supplies, Gacha, IAPOffer, CustomBox };

    VisualType visual = VisualType::Gacha;
    SupplyDropType dropType = SupplyDropType::Common;
    LootBoxType lootType = LootBoxType::Common;
    /// The supply slot whose chest is on show, or -1.
    int supplyId = -1;
    bool isOpen = false;
    /// Run once when an offer's or a news item's box has opened; they add themselves before they open one.
    std::vector<std::function<void()>> OnAnimationFinishedEvent;
    /// What the box on show holds, once it is known.
    const LootReward* contents = nullptr;

    LootboxesVisualizer();

    /// The chest of a supply slot.
    void InitView(SupplyDropType type, int index);
    /// Where a box came from, when the screen says so: the names of the captions under the title.
    /// A box of a type, bought or won; `source` names where it came from, when that is not plain.
    void InitViewGachaBoxes(LootBoxType type, const char* source = nullptr);
    /// A chest that has gone to a supply slot, shown until the player taps on: it is opened from its slot.
    void ShowStoredChest(SupplyDropType type, const char* source);
    /// The gift box of offers and news (`None`).
    void InitViewIAPBoxes(LootBoxType type);
    /// The open button, and a tap on the box.
    void OpenBoxes();
    void ResetSpawnObj();
    void Close();

    /// Called by the box at the end of its opening.
    void HandOver(std::function<void()> act);
    /// Pays the supply slot whose chest has just opened.
    void CommenceSupplyReward(int slot);

    const TexturePtr& Picture() const { return picture; }

    void Created() override;

private:
    void BuildStage();
    void Spawn(const char* grade, LootBoxType look, const char* source = nullptr);
    Routine RunHandOver(std::function<void()> act);

    TexturePtr picture;
    Handle<Object> stage;
    Handle<Object> spawnPos;
    Handle<Object> obj;
    Handle<LootboxAnimator> boxes;
    ui::Widget* twPanel = nullptr;
    ui::Widget* openButton = nullptr;
    ui::Widget* dismissButton = nullptr;
    /// The box on show is not to be opened here.
    bool stored = false;
};

} // namespace torvask
