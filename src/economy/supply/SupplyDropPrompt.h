// The window over the supply-drop screen for a chest that is not ready: start its unlock, skip the rest of the wait
// for blitz, or shorten it with adverts.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <cstdint>

namespace torvask {

class SupplyDrop;
class SupplyDropManager;

class SupplyDropPrompt : public Component {
public:
    SupplyDropPrompt(SupplyDropManager& owner, ui::Widget& window);

    bool isOpen = false;
    /// Device-clock ticks of the last advert started from here; 0 for none.
    std::int64_t lastAdsAccess = 0;

    void Init();
    void Close();
    void StartUnlock();
    void SkipTime();
    void ProceedAds();
    /// The advert service calls these: as a supply-drop advert starts, and once it has been watched to the end.
    void DecreaseAdsCount();
    void CheckWaitStatus();
    void RefreshAdsCount();
    bool isRefreshed() const;

    void Frame() override;

private:
    SupplyDrop* Selected() const;
    void SetAdsCountLabel(int count);
    void SetCountdownIdleLabel();

    SupplyDropManager& manager;
    ui::Widget& twPrompt;
};

} // namespace torvask
