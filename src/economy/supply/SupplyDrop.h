// One slot of the supply-drop screen: its chest, the wait of its unlock, and its lock.
#pragma once

#include "data/Enums.h"
#include "data/User.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class SupplyDropManager;

class SupplyDrop : public Component {
public:
    SupplyDrop(SupplyDropManager& owner, int slot, ui::Widget& card);

    const int id;
    /// Seconds left of the wait.
    float countdown = 0;
    /// The device-clock ticks at which the unlock began.
    std::int64_t lastChestOpen = 0;
    /// The state last shown; the menu's badge reads it.
    SupplyDropState state = SupplyDropState::Empty;
    SupplyDropSlotState lockState = SupplyDropSlotState::Unlocked;

    /// The record's entry for this slot, looked up each time.
    Supply& supply() const;

    void Init();
    void RefreshWaitTime();
    void StartUnlock();
    void UnlockPrize();
    void SkipTime();
    void DecreaseWaitTimeHour(float hours);
    void OnClick();
    void OpenBoxes();
    void CommenceReward();
    void SetEmptyChest();

    void Frame() override;

private:
    void CheckUnlockStatus();
    void ShowFace(SupplyDropState face);
    void ShowWaitingTime();
    void SetCountdownLabel(float seconds);

    SupplyDropManager& manager;
    ui::Widget& card;
};

} // namespace torvask
