/*
 * The screen is a table of slots built from the bag for one part type, plus a crafting panel fed
 * by dragging. `GenerateItemTable` rebuilds the slots, and `Select` then fills the details, so
 * whatever changes the bag must go through `RefreshView` to be seen. `Frame` pulses the chosen
 * outline and runs the drag, which drops a part into a box and asks for a preview. Crafting looks
 * the recipe up again in box order, pays from the bag, saves, and refreshes the table.
 */
#include "garage/inventory/InventoryManager.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

#include <fmt/core.h>

namespace torvask {

namespace {

// Each name is both the button wired in `Created` and the toggle lit in `GenerateItemTable`, so a
// new tab needs a widget of that name in the layout.
constexpr std::pair<PartTypes, std::string_view> tabs[] = {{PartTypes::Performance, "SwitchPerformance"},
                                                           {PartTypes::Visual, "SwitchVisual"},
                                                           {PartTypes::Misc, "SwitchMisc"}};
/// Units a finger travels from a slot before it carries the part instead of pressing it.
constexpr float liftDistance = 12;

Inventory& PlayerBag()
{
    return Hub().userData->inventory;
}

// Whatever is neither Epic nor Rare reads as Common.
std::string_view RarityName(Rarity rarity)
{
    return rarity == Rarity::Epic ? "Epic" : rarity == Rarity::Rare ? "Rare" : "Common";
}

float PingPong(float value)
{
    return 1 - std::abs(std::fmod(value, 2.0f) - 1);
}

std::string PartName(const CarParts& part)
{
    return InPlayerLanguage(part.partsName);
}

} // namespace

// --- The crafting boxes and panel ---

void CraftingBoxes::InitBoxes(const CarParts& part)
{
    // Only a pointer is kept, so the part must outlive its stay in the box. Nothing leaves the bag
    // here; `Craft` does the paying.
    activePart = &part;
    auto& icon = box->Get<ui::Sprite>("Icon");
    icon.SetImage(part.icon);
    icon.alpha = 1;
}

void CraftingBoxes::Reset()
{
    activePart = nullptr;
    box->Get("Icon").alpha = 0;
}

// Has to run before the other methods, which use these pointers unchecked.
void CombineCraftManager::Bind(ui::Widget& craftPanel, ui::Widget& dragHint)
{
    panel = &craftPanel;
    hint = &dragHint;
    box1.box = &panel->Get("Box1");
    box2.box = &panel->Get("Box2");
}

void CombineCraftManager::Open()
{
    // The reset comes before `isOpen` is set, because it empties the boxes only while the flag is
    // still false. Opening a panel that is already open therefore keeps its parts.
    ResetView();
    panel->PlayForward();
    // The panel itself shows what to do; on a narrow screen the hint would lie under it.
    hint->PlayReverse();
    isOpen = true;
}

void CombineCraftManager::Close()
{
    panel->PlayReverse();
    hint->PlayForward();
    isOpen = false;
}

void CombineCraftManager::ResetView()
{
    // Boxes keep their parts while the panel stays open; reopened, it starts empty.
    if (!isOpen) {
        box1.Reset();
        box2.Reset();
        craftResult = nullptr;
    }
    // A result still on show keeps its labels. A caller that wants them blank sets `craftResult`
    // to null first, as `InitResultView` does.
    if (craftResult)
        return;
    panel->Get("ResultIcon").alpha = 0;
    for (const char* label : {"ResultLabel", "Requirement1", "Requirement2", "Qty1", "Qty2"})
        panel->Get<ui::Label>(label).SetText({});
}

void CombineCraftManager::ShowResult(const CraftingRecipeObj& recipe)
{
    craftResult = &recipe;
    auto& icon = panel->Get<ui::Sprite>("ResultIcon");
    icon.SetImage(recipe.result->icon);
    icon.alpha = 1;
    const Inventory& bag = PlayerBag();
    panel->Get<ui::Label>("ResultLabel").SetText(PartName(*recipe.result));
    panel->Get<ui::Label>("Requirement1").SetText(PartName(*recipe.part1));
    panel->Get<ui::Label>("Requirement2").SetText(PartName(*recipe.part2));
    // Held over needed: with 5 in the bag and 2 asked for it reads "5/2", and after crafting, when
    // this runs again, "3/2".
    panel->Get<ui::Label>("Qty1").Format("{}/{}", bag.CheckQuantity(recipe.part1->partsId), recipe.quantity1);
    panel->Get<ui::Label>("Qty2").Format("{}/{}", bag.CheckQuantity(recipe.part2->partsId), recipe.quantity2);
}

void CombineCraftManager::InitResultView()
{
    // With one box still empty there is nothing to look up, and the view stays as it is.
    if (!box1.activePart || !box2.activePart)
        return;
    Log::Info("Init Result");
    const CraftingRecipeObj* recipe =
        PreviewRecipe(RecipeBook::Get().recipes, box1.activePart->partsId, box2.activePart->partsId);
    if (!recipe) {
        // Two parts that make nothing: the boxes say so by showing no result.
        craftResult = nullptr;
        ResetView();
        return;
    }
    Log::Info("Result Found");
    ShowResult(*recipe);
}

void CombineCraftManager::Craft()
{
    if (!box1.activePart || !box2.activePart) {
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    const CraftingRecipeObj* recipe =
        CraftRecipe(RecipeBook::Get().recipes, box1.activePart->partsId, box2.activePart->partsId);
    // `craftResult` is set here when the preview matched the pair the other way round. For a
    // recipe A + B with B in box 1, the player is told that A goes in the first box. With no
    // preview either, the button does nothing.
    if (!recipe) {
        // The preview may show a recipe of these parts in the other order; say which way round it goes.
        if (craftResult) {
            SoundSFX::PlayAlertSFXButton();
            Hub().notification->AlertUpgradeRequirement(
                fmt::format("{} goes in the first box", PartName(*craftResult->part1)));
        }
        return;
    }
    const CraftCheck check = CheckCraft(*recipe, PlayerBag(), PartName);
    switch (check.outcome) {
    case CraftCheck::Outcome::Short:
        // Shown again because the preview takes either order and may have picked another recipe of
        // the same two parts; the counts are also brought up to date.
        ShowResult(*recipe);
        Hub().notification->AlertUpgradeRequirement(check.message);
        SoundSFX::PlayAlertSFXButton();
        return;
    case CraftCheck::Outcome::Full:
        ShowResult(*recipe);
        Hub().notification->AlertWarning("Inventory is full");
        SoundSFX::PlayAlertSFXButton();
        return;
    case CraftCheck::Outcome::Ready: break;
    }
    // The qualifier is needed: inside this class a plain `Craft` names the member function. The
    // result is not looked at, since the check just above found the same bag ready.
    torvask::Craft(*recipe, PlayerBag());
    // The save stands before the refresh because `GenerateItemTable` calls `Load` on the bag.
    Hub().SaveGame(false);
    ShowResult(*recipe);
    Hub().inventory->RefreshView();
    Hub().notification->AlertNotification(PartName(*recipe->result) + " x1");
    SoundSFX::PlayServoSFX();
}

// --- The screen ---

void InventoryManager::Created()
{
    screen = &ui::Load("garage/inventory", *Hub().panel->twInventory);
    screen->OnClick("CloseInventory", [this] { CloseInventory(); });
    screen->OnClick("OpenCrafting", [this] { OpenCrafting(); });
    screen->OnClick("CloseCrafting", [this] {
        SoundSFX::PlayCancelSFXButton();
        CloseCrafting();
    });
    screen->OnClick("Crafting", [this] { Crafting(); });
    for (const auto& [tab, name] : tabs)
        screen->OnClick(name, [this, tab] { SwitchView(tab); });
    craftManager.Bind(screen->Get("CraftPanel"), screen->Get("DragHint"));
    Hub().screens.Add(Screen{.state = MenuState::Inventory, .back = [this] {
                                 CloseInventory();
                                 return BackKey::Left;
                             }});
    // `close` tells whether there was something to close: true after shutting the crafting panel,
    // false when it was shut already.
    Hub().screens.Add(Pane{.panel = "twInventory", .over = MenuState::Inventory, .close = [this] {
                               if (!craftManager.isOpen)
                                   return false;
                               SoundSFX::PlayCancelSFXButton();
                               CloseCrafting();
                               return true;
                           }});
}

void InventoryManager::OpenInventory()
{
    if (Hub().transition)
        return;
    // Closing first clears `isOpen`, so the next time the crafting panel opens its boxes are
    // empty.
    craftManager.Close();
    SwitchView(PartTypes::Performance);
    Hub().Transition(MenuState::Inventory);
}

void InventoryManager::CloseInventory()
{
    // The drag and the details are cleared whatever the menu state is. Only the way back to the
    // menu depends on this screen being current with no transition running, so a second press does
    // not start another.
    carry.reset();
    screen->Get("DragLayer/Dragged").SetActive(false);
    ClearDetail();
    if (Hub().MState == MenuState::Inventory && !Hub().transition) {
        SoundSFX::PlayCancelSFXButton();
        Hub().Transition(MenuState::Menu);
    }
}

void InventoryManager::SwitchView(PartTypes tab)
{
    GenerateItemTable(tab);
    // The first shown slot is chosen; a tab with nothing in it chooses nothing.
    if (!slots.empty())
        Select(0);
    else
        ClearDetail();
    SoundSFX::PlayNavSFX();
}

void InventoryManager::RefreshView()
{
    // The id is copied before the rebuild empties `slots`, and the part is found again by id
    // because its index can move. If slot 0 is used up by crafting, the part chosen at index 2 is
    // now at index 1. If the chosen part itself is gone, the first slot is taken.
    const std::string was = selected && *selected < slots.size() ? slots[*selected].parts->partsId : std::string();
    GenerateItemTable(type);
    const auto still = std::ranges::find(slots, was, [](const Slot& slot) { return slot.parts->partsId; });
    if (still != slots.end())
        Select(static_cast<std::size_t>(still - slots.begin()));
    else if (!slots.empty())
        Select(0);
    else
        ClearDetail();
}

void InventoryManager::GenerateItemTable(PartTypes tab)
{
    type = tab;
    ui::Widget& grid = screen->Get("Shelf/Slots");
    grid.DestroyClones();
    slots.clear();
    // The old index means nothing in the new table; callers choose again or clear the details.
    selected.reset();
    Inventory& bag = PlayerBag();
    bag.Load();
    sortedList = bag.SortKeylist(bag.keyList, OrderType::Rarity);
    const ui::Widget& slotTemplate = grid.Get("Slot");
    for (const std::string& id : sortedList) {
        const CarParts* part = Catalogue::Get().FindPart(id);
        const int count = bag.CheckQuantity(id);
        // Ids the catalogue does not know are skipped, along with other tabs' parts and those with
        // none left.
        if (!part || part->type != tab || count <= 0)
            continue;
        auto& slot = static_cast<ui::Button&>(slotTemplate.Clone());
        slot.name = "item - " + id;
        const Color rarity = RarityColor(part->rarity);
        slot.Get<ui::Sprite>("Icon").SetImage(part->icon);
        slot.Get("Rarity").color = rarity;
        slot.Get("Glow").color = Color(rarity.r, rarity.g, rarity.b, 0.35f);
        slot.Get<ui::Label>("Quantity").Format("x{}", count);
        // The index is taken before the push, so it is the slot's own position. The click handler
        // keeps it by value, so `slots` must not be reordered without a rebuild.
        const std::size_t index = slots.size();
        slot.onClick = [this, index] {
            Select(index);
            SoundSFX::PlayNavSFX();
        };
        slots.push_back({slot, part});
    }
    // As many columns as the shelf has room for; a bag too full for it at full size is shown smaller.
    auto& slotGrid = static_cast<ui::Grid&>(grid);
    const Vec2 shelf = screen->Get("Shelf").Size();
    const Vec2 cell = slotTemplate.Size() + slotGrid.gap;
    // `cell` includes one gap, which the last column and row do not need, hence the gap added to
    // the shelf. Take a 500 by 300 shelf, cells of 100 with a gap of 10, and 20 slots. Full size
    // gives 5 columns and 4 rows, 400 high against 310; 0.9 and 0.8 are also too tall; 0.7 gives 7
    // columns and 3 rows, 210 high, and stops. If nothing fits, 0.6 stays.
    for (const float scale : {1.0f, 0.9f, 0.8f, 0.7f, 0.6f}) {
        slotGrid.columns = std::max(1, static_cast<int>((shelf.x + slotGrid.gap.x) / (cell.x * scale)));
        slotGrid.scale = Vec2(scale);
        // Rounds up, so a part-filled row counts as a row. The minimum of one column keeps the
        // divisor above zero.
        const auto rows = (slots.size() + static_cast<std::size_t>(slotGrid.columns) - 1) /
                          static_cast<std::size_t>(slotGrid.columns);
        if (static_cast<float>(rows) * cell.y * scale <= shelf.y + slotGrid.gap.y)
            break;
    }
    screen->Get("Shelf/Empty").SetActive(slots.empty());
    for (const auto& [each, name] : tabs) {
        auto& button = screen->Get<ui::Toggle>(name);
        button.SetOn(each == tab);
        button.Get("Label").color = button.Get("Icon").color = ui::NamedPaint(each == tab ? "black" : "white");
    }
}

void InventoryManager::Select(std::size_t index)
{
    for (Slot& slot : slots)
        slot.widget->Get("Outline").SetActive(false);
    // An index past the end lights no outline.
    if (index >= slots.size())
        return;
    selected = index;
    slots[index].widget->Get("Outline").SetActive(true);
    SetViewerDetail(*slots[index].parts, PlayerBag().CheckQuantity(slots[index].parts->partsId));
}

void InventoryManager::SetViewerDetail(const CarParts& part, int count)
{
    ui::Widget& detail = screen->Get("Detail");
    detail.Get<ui::Label>("ItemName").SetText(PartName(part));
    detail.Get<ui::Label>("QuantityLabel").Format("x{}", count);
    detail.Get<ui::Label>("Description").SetText(InPlayerLanguage(part.description));
    auto& rarity = detail.Get<ui::Label>("RarityLabel");
    rarity.SetText(RarityName(part.rarity));
    rarity.color = RarityColor(part.rarity);
    auto& icon = detail.Get<ui::Sprite>("DetailIcon");
    icon.SetImage(part.icon);
    // Undoes the hiding done by `ClearDetail`.
    icon.alpha = 1;
    const Color glow = RarityColor(part.rarity);
    detail.Get("DetailGlow").color = Color(glow.r, glow.g, glow.b, 0.5f);
}

void InventoryManager::ClearDetail()
{
    selected.reset();
    ui::Widget& detail = screen->Get("Detail");
    for (const char* label : {"ItemName", "QuantityLabel", "Description", "RarityLabel"})
        detail.Get<ui::Label>(label).SetText({});
    detail.Get("DetailIcon").alpha = 0;
}

void InventoryManager::Crafting()
{
    craftManager.Craft();
}

// --- Each frame: the chosen slot's outline, and a part carried to the crafting boxes ---

void InventoryManager::Frame()
{
    if (Hub().MState != MenuState::Inventory) {
        // A drag does not survive leaving the screen.
        carry.reset();
        return;
    }
    if (selected && *selected < slots.size()) {
        // The shade swings between 1 and 0.5, on real time; halfway through the wave it is 0.75.
        const float shade = 1 - 0.5f * PingPong(static_cast<float>(Time::RealNow()) * 3);
        slots[*selected].widget->Get("Outline").color = Color(shade, shade, shade, 1);
    }
    FollowDrag();
}

// One finger is followed at a time. With no carry, a touch that begins on a slot starts one; on
// later frames it is lifted, moved and at last dropped. A touch that ends unlifted just ends here,
// leaving the press to the slot's `onClick`.
void InventoryManager::FollowDrag()
{
    ui::Widget& dragged = screen->Get("DragLayer/Dragged");
    if (!carry) {
        for (const TouchPoint& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began || Hub().notification->IsBusy())
                continue;
            const ui::Widget* hit = ui::Ui::WidgetAt(touch.position);
            const auto found =
                std::ranges::find_if(slots, [hit](const Slot& slot) { return slot.widget.Get() == hit; });
            // The part is kept, not the slot, so rebuilding the table during a drag leaves the
            // carry usable.
            if (found != slots.end())
                carry = Carry{touch.id, found->parts, touch.position, false};
        }
        return;
    }
    const TouchPoint* touch = Input::FindTouch(carry->touchId);
    // The touch is gone without its end having been handled, so the part is dropped nowhere.
    if (!touch) {
        carry.reset();
        dragged.SetActive(false);
        return;
    }
    // Measured straight from where the finger came down: a move of (6, 8) is 10 and stays a press,
    // (9, 8) is just over 12 and lifts. Once lifted it stays so, even if the finger returns. The
    // panel is opened to give the part somewhere to land.
    if (!carry->lifted && glm::length(touch->position - carry->from) > liftDistance) {
        carry->lifted = true;
        static_cast<ui::Sprite&>(dragged).SetImage(carry->part->icon);
        dragged.SetActive(true);
        if (!craftManager.isOpen)
            craftManager.Open();
    }
    if (carry->lifted)
        dragged.position = dragged.PositionAt(touch->position);
    if (touch->phase != TouchPhase::Ended)
        return;
    if (carry->lifted) {
        for (CraftingBoxes* box : {&craftManager.box1, &craftManager.box2})
            if (box->box->ScreenRect().Contains(touch->position)) {
                // The box is filled before the preview, which reads both boxes. A drop outside
                // them changes nothing.
                box->InitBoxes(*carry->part);
                SoundSFX::PlayNavSFX();
                craftManager.InitResultView();
            }
    }
    dragged.SetActive(false);
    carry.reset();
}

} // namespace torvask
