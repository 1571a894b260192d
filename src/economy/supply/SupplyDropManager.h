// The supply-drop screen: a row of slots in which chests from won races wait to be unlocked and opened.
#pragma once

#include "data/Enums.h"
#include "data/LootReward.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

struct User;
class SupplyDrop;
class SupplyDropPrompt;

class SupplyDropManager : public Component {
public:
    /// A load or a cloud download replaces what the record holds, so each slot reads its entry from it every time.
    explicit SupplyDropManager(User& record) : user(record) {}

    Handle<SupplyDropPrompt> prompt;
    std::vector<Handle<SupplyDrop>> supplyDrops;
    /// The selected slot, or -1.
    int indexChest = -1;
    /// The saved state of each slot, as last loaded.
    std::vector<SupplyDropState> supplyState;
    bool isOpen = false;

    /// Puts the drop in the first empty slot. False when it is discarded: there is none, or that slot is locked.
    bool AddSupplyDrop(SupplyDropType type);
    /// Some chest is ready to open.
    bool notifOn() const;
    void CheckStatusSupplyDrop();
    /// What a chest of that type and bundle pays; null for `None`.
    static const LootReward* reward(SupplyDropType type, int index);

    /// The menu's button.
    void Init();
    /// The back key and the close button.
    void Close();
    void Exit();
    /// The store opens over the screen.
    void Hide();
    void ShowChances();
    void HideChances();
    /// The chest of that slot has opened in the viewer.
    void CommenceReward(int slot);

    User& Record() const { return user; }
    ui::Widget& Screen() const { return *screen; }

    void Created() override;
    void Frame() override;

private:
    void LoadSuppliesContent();
    void ShowSupplyDropPanel();
    void HidePanel();

    User& user;
    ui::Widget* screen = nullptr;
    ui::Widget* chances = nullptr;
    /// A slot was added to the record or mended, and is saved at the next frame.
    bool unsaved = false;
};

} // namespace torvask
