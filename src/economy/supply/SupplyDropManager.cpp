/*
 * Keeps the row of supply-drop slots in step with the player's record, and opens and closes the
 * screen around them. The chests live in the record's supplies; supplyState mirrors their states
 * as last loaded, and both it and supplyDrops are indexed by slot number. LoadSuppliesContent
 * mends the record and sets the countdowns, so Init and CheckStatusSupplyDrop run it before they
 * refresh the slots. What it changes raises unsaved, which Frame turns into a save.
 */
#include "economy/supply/SupplyDropManager.h"

#include "data/User.h"
#include "economy/loot/DropChances.h"
#include "economy/loot/GachaShopPrompt.h"
#include "economy/loot/Lootboxes.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/supply/SupplyDrop.h"
#include "economy/supply/SupplyDropPrompt.h"
#include "economy/supply/SupplyRules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/ScreenRegistry.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

constexpr int bundlesPerDrop = 3;

// A type without terms keeps the wait and fee that Supply starts with. Upper bounds are excluded:
// a lowestFee of 5 and a feeLimit of 8 give a fee of 5, 6 or 7, and the bundle is 0, 1 or 2.
Supply NewSupply(SupplyDropType type)
{
    Supply supply{.state = SupplyDropState::Occupied, .type = type};
    const auto& terms = SupplyDropRules().terms;
    if (const auto found = terms.find(type); found != terms.end()) {
        supply.countdownStart = BaseWait(type);
        supply.blitzFee = Random::Range(found->second.lowestFee, found->second.feeLimit);
    }
    supply.supplyDropId = Random::Range(0, bundlesPerDrop);
    return supply;
}

int SlotCount()
{
    return static_cast<int>(SupplyDropRules().slots.size());
}

} // namespace

void SupplyDropManager::Created()
{
    screen = &ui::Load("rewards/supply_drops", *Hub().panel->twSupplyDrop);
    ui::Widget& slots = screen->Get("Slots");
    const ui::Widget& blank = slots.Get("Slot");
    for (int slot = 0; slot < SlotCount(); ++slot) {
        ui::Widget& card = blank.Clone();
        card.name = fmt::format("SupplySlot{}", slot + 1);
        // Added in slot order, so that the position in supplyDrops is the slot number. This comes
        // before LoadSuppliesContent, which also writes each slot's countdown.
        supplyDrops.emplace_back(GetObject().CreateChild(card.name).Add<SupplyDrop>(*this, slot, card));
    }
    ui::Widget& window = screen->Get("SupplyDropPrompt");
    prompt = GetObject().CreateChild("SupplyDropPrompt").Add<SupplyDropPrompt>(*this, window);
    chances = &screen->Get("DropChances");
    Hub().gachaPrompt->FillShop(screen->Get("BoxShop"));
    screen->OnClick("Close", [this] { Close(); });
    screen->OnClick("ShowChances", [this] { ShowChances(); });
    chances->OnClick("HideChances", [this] { HideChances(); });
    LoadSuppliesContent();

    Hub().screens.Add(torvask::Screen{.state = MenuState::SupplyDrop, .back = [this] {
                                          Close();
                                          return BackKey::Kept;
                                      }});
    Hub().screens.Add(Pane{.panel = "twSupplyDrop", .over = MenuState::SupplyDrop, .close = [this] {
                               // Read before Close, which clears it: the return value tells
                               // whether there was a window to close.
                               const bool open = prompt->isOpen;
                               prompt->Close();
                               return open;
                           }});
    Hub().screens.Add(Pane{.panel = "twSupplyDrop", .over = MenuState::SupplyDrop, .close = [this] {
                               const bool open = chances->IsActive() && chances->alpha > 0;
                               HideChances();
                               return open;
                           }});
}

// A record that has fewer entries than slots (a new one, or one from the cloud) gets an empty one for each: every
// load, since the record may have been replaced since the last. What is added or mended is saved, so that what is on
// the disk is what the game shows.
void SupplyDropManager::LoadSuppliesContent()
{
    supplyState.assign(static_cast<std::size_t>(SlotCount()), SupplyDropState::Empty);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (!user.supplies.contains(slot)) {
            user.AddSupplyDrop(slot, {});
            unsaved = true;
        }
        Supply& saved = user.supplies[slot];
        // A damaged entry holds no chest that could be shown or paid.
        const bool known = saved.state >= SupplyDropState::Empty && saved.state <= SupplyDropState::Unlocked &&
                           saved.type >= SupplyDropType::Common && saved.type <= SupplyDropType::Epic;
        if (!known) {
            Log::Warning("Supply slot {} could not be read, and is empty now", slot);
            saved = Supply{};
        }
        // A copy from before the clamps, to tell whether they changed anything. A saved bundle of
        // 5 becomes 2 and a fee of -4 becomes 0; either one marks the record for saving, and a
        // mark from an earlier slot is kept.
        const Supply read = saved;
        saved.supplyDropId = std::clamp(saved.supplyDropId, 0, bundlesPerDrop - 1);
        saved.blitzFee = std::max(saved.blitzFee, 0);
        unsaved = unsaved || !known || read.supplyDropId != saved.supplyDropId || read.blitzFee != saved.blitzFee;
        supplyState[static_cast<std::size_t>(slot)] = saved.state;
        // A slot with no component still has its entry mended. The wait goes from ticks to
        // seconds, so two hours become 7200.
        if (static_cast<std::size_t>(slot) < supplyDrops.size() && supplyDrops[static_cast<std::size_t>(slot)])
            supplyDrops[static_cast<std::size_t>(slot)]->countdown =
                static_cast<float>(saved.countdownStart.ticks) / TimeSpan::ticksPerSecond;
    }
}

void SupplyDropManager::Frame()
{
    // The flag is cleared as it is read, so several mended slots cost one save.
    if (std::exchange(unsaved, false))
        Hub().SaveGame(false);
}

bool SupplyDropManager::AddSupplyDrop(SupplyDropType type)
{
    LoadSuppliesContent();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // The search ends at the first empty slot even when a later one is open: with slot 0
        // taken, slot 1 empty but locked and slot 2 empty and open, the drop is refused.
        if (supplyState[static_cast<std::size_t>(slot)] != SupplyDropState::Empty)
            continue;
        // The first free slot takes it, or nothing does.
        if (!SlotIsOpen(user, slot))
            return false;
        // The record comes first, since the slot looks its entry up there. supplyState is set by
        // hand because nothing reloads it before the return.
        user.SetSupplyDropData(slot, NewSupply(type));
        supplyState[static_cast<std::size_t>(slot)] = SupplyDropState::Occupied;
        if (static_cast<std::size_t>(slot) < supplyDrops.size() && supplyDrops[static_cast<std::size_t>(slot)])
            supplyDrops[static_cast<std::size_t>(slot)]->Init();
        Log::Info("<color=yellow> Add Supply </color>");
        return true;
    }
    return false;
}

// Asks what each slot last showed, not supplyState, so a chest counts once its slot has taken the
// Unlocked state.
bool SupplyDropManager::notifOn() const
{
    return std::ranges::any_of(
        supplyDrops, [](const Handle<SupplyDrop>& slot) { return slot && slot->state == SupplyDropState::Unlocked; });
}

void SupplyDropManager::CheckStatusSupplyDrop()
{
    LoadSuppliesContent();
    for (const Handle<SupplyDrop>& slot : supplyDrops)
        if (slot)
            slot->Init();
}

// The type's number is the position in boxes, so the boxes must stand in the order of the enum.
// Null also when the loot boxes are absent or that box has no bundles.
const LootReward* SupplyDropManager::reward(SupplyDropType type, int index)
{
    if (type == SupplyDropType::None || !Hub().lootboxes)
        return nullptr;
    const std::vector<Lootboxes::Boxes>& boxes = Hub().lootboxes->boxes;
    const auto box = static_cast<std::size_t>(type);
    if (box >= boxes.size() || boxes[box].lootReward.empty())
        return nullptr;
    // A negative index is raised to 0 before the cast; as an unsigned number it would be huge and
    // pick the last bundle. With three bundles, -1 gives 0 and 7 gives 2.
    const std::size_t bundle = std::min(static_cast<std::size_t>(std::max(index, 0)), boxes[box].lootReward.size() - 1);
    return boxes[box].lootReward[bundle];
}

void SupplyDropManager::Init()
{
    LoadSuppliesContent();
    ShowSupplyDropPanel();
    prompt->Close();
    HideChances();
    SoundSFX::PlaySFXButton();
}

void SupplyDropManager::ShowSupplyDropPanel()
{
    Hub().CheckMenuState(MenuState::SupplyDrop);
    screen->scale = {1, 0};
    screen->TweenScale(1, 0.25f);
    for (const Handle<SupplyDrop>& slot : supplyDrops)
        if (slot)
            slot->Init();
    isOpen = true;
}

void SupplyDropManager::HidePanel()
{
    // The tween is still running when isOpen drops, and the prompt's Frame stops updating at once.
    screen->TweenScale({1, 0}, 0.25f);
    isOpen = false;
}

void SupplyDropManager::Close()
{
    HidePanel();
    prompt->Close();
    HideChances();
    indexChest = -1;
    Hub().CheckMenuState(MenuState::Menu);
    SoundSFX::PlayCancelSFXButton();
}

void SupplyDropManager::Exit()
{
    HidePanel();
    prompt->Close();
    HideChances();
    Hub().Transition(MenuState::Menu);
}

void SupplyDropManager::Hide()
{
    HidePanel();
    indexChest = -1;
    prompt->Close();
    HideChances();
    Hub().panel->CheckMenuState(MenuState::Menu);
}

// The chances of the selected chest, or of the first one in the row when none is selected.
void SupplyDropManager::ShowChances()
{
    SoundSFX::PlaySFXButton();
    int slot = indexChest;
    // The selection is passed over when it is out of range or its chest is gone. With nothing
    // selected and chests in slots 1 and 3, slot 1 is taken.
    if (slot < 0 || slot >= SlotCount() || user.supplies[slot].state == SupplyDropState::Empty) {
        slot = -1;
        for (int each = 0; each < SlotCount() && slot < 0; ++each)
            if (user.supplies[each].state != SupplyDropState::Empty)
                slot = each;
    }
    if (slot < 0) {
        ShowDropChances(*chances, Hub().lootboxes->boxes.front().lootReward.front()->chance);
        return;
    }
    const Supply& chest = user.supplies[slot];
    if (const LootReward* bundle = reward(chest.type, chest.supplyDropId))
        ShowDropChances(*chances, bundle->chance);
}

void SupplyDropManager::HideChances()
{
    // This is also called when the chances are not up, as from Init, so the sound depends on their
    // being visible.
    if (chances->IsActive() && chances->alpha > 0)
        SoundSFX::PlayCancelSFXButton();
    CloseDropChances(*chances);
}

void SupplyDropManager::CommenceReward(int slot)
{
    if (slot >= 0 && static_cast<std::size_t>(slot) < supplyDrops.size() && supplyDrops[static_cast<std::size_t>(slot)])
        supplyDrops[static_cast<std::size_t>(slot)]->CommenceReward();
}

} // namespace torvask
