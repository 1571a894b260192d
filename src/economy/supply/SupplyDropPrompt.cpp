/*
 * Runs the window for the selected chest: it starts the unlock, skips the wait for blitz, or
 * trades adverts for time. The slot is looked up through the manager's indexChest on each use and
 * may be null. The advert count and stamp live in the record, with lastAdsAccess as the copy that
 * isRefreshed reads. ProceedAds counts an advert as it starts; its effect comes later, through
 * CheckWaitStatus.
 */
#include "economy/supply/SupplyDropPrompt.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/TimeSpan.h"
#include "economy/ads/AdsManager.h"
#include "economy/supply/SupplyDrop.h"
#include "economy/supply/SupplyDropManager.h"
#include "economy/supply/SupplyRules.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/notification/Phrasebook.h"

namespace torvask {
namespace {

std::int64_t RefillTicks()
{
    return TimeSpan::FromHours(SupplyDropRules().adverts.refillHours).ticks;
}

} // namespace

SupplyDropPrompt::SupplyDropPrompt(SupplyDropManager& owner, ui::Widget& window) : manager(owner), twPrompt(window)
{
    twPrompt.OnClick("HidePrompt", [this] { Close(); });
    twPrompt.OnClick("StartUnlock", [this] { StartUnlock(); });
    twPrompt.OnClick("SkipTime", [this] { SkipTime(); });
    twPrompt.OnClick("ProceedAds", [this] { ProceedAds(); });
    Hub().adsManager->OnReward(RewardAdsType::supplyDrop, [this] { CheckWaitStatus(); });
}

SupplyDrop* SupplyDropPrompt::Selected() const
{
    const int slot = manager.indexChest;
    if (slot < 0 || slot >= static_cast<int>(manager.supplyDrops.size()))
        return nullptr;
    return manager.supplyDrops[static_cast<std::size_t>(slot)].Get();
}

void SupplyDropPrompt::Init()
{
    SupplyDrop* slot = Selected();
    if (!slot)
        return;
    isOpen = true;
    // Copied before RefreshAdsCount, which decides on this copy and may zero both.
    lastAdsAccess = manager.Record().LastAdsAccess;
    RefreshAdsCount();
    const Supply& supply = slot->supply();
    twPrompt.Get<ui::Label>("ChestLabel").SetText(Translated(fmt::format("{} Chest", NameOf(supply.type))));
    const bool waiting = supply.state == SupplyDropState::Wait;
    twPrompt.Get("IdleFace").SetShown(!waiting);
    twPrompt.Get("WaitFace").SetShown(waiting);
    twPrompt.Get("StartUnlock").SetShown(!waiting);
    ui::Widget& skip = twPrompt.Get("SkipTime");
    skip.SetShown(waiting);
    skip.Get<ui::Label>("Label").Fill(fmt::format("X{}", supply.blitzFee));
    const bool affordable = Hub().userData->Blitz() >= supply.blitzFee;
    skip.Get("Label").color = ui::NamedPaint(affordable ? "white" : "#808080");
    SetCountdownIdleLabel();
    twPrompt.SetActive(true);
    twPrompt.PlayForward();
}

void SupplyDropPrompt::SetCountdownIdleLabel()
{
    // Whole hours, rounded down: a wait of 2.5 hours shows 2.
    if (const SupplyDrop* slot = Selected())
        twPrompt.Get<ui::Label>("CountdownIdle")
            .Fill(std::max<long long>(0, slot->supply().countdownStart.ticks / TimeSpan::ticksPerHour));
}

void SupplyDropPrompt::Frame()
{
    if (!isOpen || !manager.isOpen)
        return;
    const SupplyDrop* slot = Selected();
    // This closes the window after a skip or when the wait runs out. At exactly 0 seconds it still
    // stands, unless the state is Unlocked.
    if (!slot || slot->countdown < 0 || slot->supply().state == SupplyDropState::Unlocked) {
        Close();
        return;
    }
    const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0f, slot->countdown));
    // Hours are counted from the full span, so a wait of 26 hours reads 26:00:00 instead of
    // starting over after a day.
    twPrompt.Get<ui::Label>("CountdownTimer")
        .Format("{:02}:{:02}:{:02}", left.ticks / TimeSpan::ticksPerHour, left.Minutes(), left.Seconds());
}

void SupplyDropPrompt::Close()
{
    // The manager calls this as the screen opens and as it closes; a window that is already shut
    // makes no sound.
    if (!isOpen)
        return;
    isOpen = false;
    twPrompt.PlayReverse();
    SoundSFX::PlayCancelSFXButton();
}

void SupplyDropPrompt::StartUnlock()
{
    if (SupplyDrop* slot = Selected())
        slot->StartUnlock();
    SoundSFX::PlaySFXButton();
    Close();
}

void SupplyDropPrompt::SkipTime()
{
    SupplyDrop* slot = Selected();
    if (!slot)
        return;
    // The balance is checked here, but nothing is taken from it. The window stays up, and Frame
    // closes it once the slot is unlocked.
    if (Hub().userData->Blitz() >= slot->supply().blitzFee) {
        slot->SkipTime();
        SoundSFX::PlayRewardSFX();
    } else {
        SoundSFX::PlayAlertSFXButton();
        Hub().notification->AlertCurrency(ShopType::Blitz);
    }
}

bool SupplyDropPrompt::isRefreshed() const
{
    if (lastAdsAccess == 0)
        return true;
    const std::int64_t since = Platform::Get().clock.Now().ticks - lastAdsAccess;
    // More than the refill time must have passed: with 6 hours set and an advert at 10:00, 16:00
    // exactly is still too early.
    return RefillTicks() - since < 0;
}

void SupplyDropPrompt::RefreshAdsCount()
{
    User& user = manager.Record();
    if (isRefreshed()) {
        // While the stamp is 0, each call sets the count to full again; the next advert sets a new
        // stamp.
        user.adsCount = SupplyDropRules().adverts.count;
        user.LastAdsAccess = lastAdsAccess = 0;
    }
    SetAdsCountLabel(user.adsCount);
}

void SupplyDropPrompt::SetAdsCountLabel(int count)
{
    ui::Widget& button = twPrompt.Get("ProceedAds");
    ui::Widget& badge = button.Get("AdsCount");
    badge.SetShown(count > 0);
    badge.Get<ui::Label>("Label").SetNumber(count);
    button.Get("Icon").color = ui::NamedPaint(count > 0 ? "white" : "#808080");
}

void SupplyDropPrompt::ProceedAds()
{
    User& user = manager.Record();
    if (user.adsCount <= 0) {
        const std::int64_t since = Platform::Get().clock.Now().ticks - lastAdsAccess;
        // Dividing and multiplying again drops the fraction: 90.7 seconds left become 90. An
        // overdue refill gives 0, and RefreshAdsCount below then fills the count for the next
        // press.
        const TimeSpan left{std::max<std::int64_t>(0, RefillTicks() - since) / TimeSpan::ticksPerSecond *
                            TimeSpan::ticksPerSecond};
        Hub().notification->AlertNotification(Translated("Refreshed in : " + left.ToString()));
        RefreshAdsCount();
        return;
    }
    // The count goes down as the advert starts, whether or not it is watched to the end.
    Hub().adsManager->ShowRewardedAds(RewardAdsType::supplyDrop);
    DecreaseAdsCount();
}

void SupplyDropPrompt::DecreaseAdsCount()
{
    User& user = manager.Record();
    user.adsCount = std::max(0, user.adsCount - 1);
    // Each advert moves the stamp, so the refill time runs from the latest one, not from the
    // first.
    user.LastAdsAccess = lastAdsAccess = Platform::Get().clock.Now().ticks;
    SetAdsCountLabel(user.adsCount);
}

void SupplyDropPrompt::CheckWaitStatus()
{
    SupplyDrop* slot = Selected();
    if (!slot)
        return;
    const SupplyAdverts& adverts = SupplyDropRules().adverts;
    // The record's wait in whole hours, not the live countdown. With opensBelowHours at 2, a wait
    // of 1.9 hours counts as 1 and opens the chest, while one of 2 hours is shortened by hoursOff
    // instead.
    const std::int64_t hours = slot->supply().countdownStart.ticks / TimeSpan::ticksPerHour;
    if (static_cast<float>(hours) < adverts.opensBelowHours) {
        slot->UnlockPrize();
        slot->countdown = 0;
        Close();
    } else {
        slot->DecreaseWaitTimeHour(adverts.hoursOff);
        SetCountdownIdleLabel();
    }
    SetAdsCountLabel(manager.Record().adsCount);
}

} // namespace torvask
