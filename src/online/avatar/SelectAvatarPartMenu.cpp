/*
 * Drives the avatar editor: opening a type lists its items for the current gender, fills the cells
 * and wears one item. OpenType is the common path for the first opening, a tab and a gender
 * switch, and it ends in Wear, as does a click on a cell. Wear writes the account's avatar first,
 * then the player record, then redraws from the account. The vectors items and cells share their
 * indices, and cells may be the longer one.
 */
#include "online/avatar/SelectAvatarPartMenu.h"

#include "data/GlobalUserData.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/avatar/AvatarManager.h"
#include "online/avatar/AvatarRecord.h"
#include "online/social/SocialMenuManager.h"
#include "ui/audio/SoundSFX.h"

namespace torvask {
namespace {

constexpr float cellFadeSeconds = 0.25f;
constexpr float centringDelay = 0.1f;
constexpr float zoomSeconds = 0.35f;

AccountManager& Account()
{
    return Hub().socialMenuManager->accountManager;
}

User& Record()
{
    return Hub().userData->data;
}

} // namespace

SelectAvatarPartMenu::SelectAvatarPartMenu(ui::Widget& editor)
    : twPanelSelectionAvatarPart(editor), avatarPreview(editor.Get("Avatar"))
{
    // A gender switch copies a remembered avatar whole into the account, gender included, so this
    // one must carry its gender from the start.
    dataFemale.avatarGender = AvatarGender::Female;
}

void SelectAvatarPartMenu::Created()
{
    twPanelSelectionAvatarPart.SetShown(false);
    twPanelSelectionAvatarPart.OnClick("ButtonChangeAvatarGender", [this] { ButtonChangeAvatarGender(); });
    for (const AvatarType type : avatarTypes)
        twPanelSelectionAvatarPart.OnClick(fmt::format("Tabs/{}", NameOf(type)),
                                           [this, type] { UpdateAvatarType(type); });
}

void SelectAvatarPartMenu::Init()
{
    // The gender has to be set first: RememberedAvatar picks dataMale or dataFemale by it.
    targetAvatarGender = Account().avatarData.avatarGender;
    RememberedAvatar() = Account().avatarData;
    twPanelSelectionAvatarPart.Get<ui::ScrollView>("Scroll").SetOffset(0);
    OpenType(AvatarType::Head);
}

void SelectAvatarPartMenu::OpenAvatarChoose()
{
    Init();
    twPanelSelectionAvatarPart.PlayForward();
    SoundSFX::PlayTransitionSFX();
}

void SelectAvatarPartMenu::CloseAvatarChoose()
{
    twPanelSelectionAvatarPart.PlayReverse();
    SoundSFX::PlayTransitionSFX();
}

void SelectAvatarPartMenu::UpdateAvatarType(AvatarType type)
{
    // The open tab is ignored, sound included. Init calls OpenType directly, so reopening the
    // editor on the same type still refreshes it.
    if (type == targetAvatarType)
        return;
    OpenType(type);
    SoundSFX::PlaySFXButton();
}

void SelectAvatarPartMenu::UpdateTargetAvatarProfile(std::size_t index)
{
    // Wear indexes both vectors without a check of its own, so an index past the items stops here.
    if (index >= items.size())
        return;
    Wear(index);
    SoundSFX::PlaySFXButton();
}

void SelectAvatarPartMenu::ButtonChangeAvatarGender()
{
    // The order matters: the current avatar is put away under the old gender, the gender flips,
    // and the same call then yields the other avatar. From male, the account goes into dataMale
    // and dataFemale comes out.
    RememberedAvatar() = Account().avatarData;
    targetAvatarGender = targetAvatarGender == AvatarGender::Female ? AvatarGender::Male : AvatarGender::Female;
    Account().avatarData = RememberedAvatar();
    Record().SetAvatarData(Account().avatarData);
    OpenType(targetAvatarType);
    SoundSFX::PlaySFXButton();
}

ui::Widget& SelectAvatarPartMenu::Tab(AvatarType type) const
{
    return twPanelSelectionAvatarPart.Get("Tabs").Get(NameOf(type));
}

void SelectAvatarPartMenu::UpdateButtonTypeTextureAll()
{
    for (const AvatarType type : avatarTypes) {
        const auto& item = AvatarManager::Get().Item(PartOf(Account().avatarData, type), type, targetAvatarGender);
        Tab(type).Get<ui::Sprite>("Picture").SetImage(item.ItemIcon);
    }
}

// The steps build on each other: items for the new type, enough cells for them, their pictures,
// and only then the choice. Opening a type also writes: when the worn part is in no cell, the
// first item becomes the chosen one.
void SelectAvatarPartMenu::OpenType(AvatarType type)
{
    targetAvatarType = type;
    items = AvatarManager::Get().ItemsOf(type, targetAvatarGender);
    ShowOpenType();
    AddPreviewAvatarItem();
    SetPreviewAvatarItem();
    Wear(CurrentCell());
}

void SelectAvatarPartMenu::ShowOpenType()
{
    ui::Widget& editor = twPanelSelectionAvatarPart;
    for (const auto& label : editor.Get("TypeName").Children())
        label->SetActive(label->name == NameOf(targetAvatarType));
    for (const auto& side : editor.Get("Genders").Children())
        side->Get("On").SetActive(side->name == NameOf(targetAvatarGender));

    // The layout has an unseen pose of the figure for each type, which shows that part best.
    const ui::Widget& pose = editor.Get("Poses").Get(NameOf(targetAvatarType));
    editor.Get("Avatar").TweenPosition(pose.position, zoomSeconds).SetEase(Ease::OutCubic);
    editor.Get("Avatar").TweenScale(pose.scale, zoomSeconds).SetEase(Ease::OutCubic);
}

void SelectAvatarPartMenu::AddPreviewAvatarItem()
{
    // Cells are only added, never removed. After types of 12, 8 and 12 items there are 12 cells,
    // of which 4 were hidden in between. Each button keeps the index it was made with, so it
    // serves whichever item stands there now.
    while (cells.size() < items.size()) {
        auto& cell = static_cast<ui::Button&>(twPanelSelectionAvatarPart.Get<ui::Button>("Cell").Clone());
        cell.name = fmt::format("Item-{}", cells.size());
        cell.onClick = [this, index = cells.size()] { UpdateTargetAvatarProfile(index); };
        cells.push_back(&cell);
    }
}

void SelectAvatarPartMenu::SetPreviewAvatarItem()
{
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->SetActive(index < items.size());
        if (index >= items.size())
            continue;
        auto& picture = cells[index]->Get<ui::Sprite>("Picture");
        picture.SetImage(items[index]->ItemIcon);
        picture.color = ui::NamedPaint(items[index]->itemOpen ? "white" : "black");
        cells[index]->TweenAlpha(0, 1, cellFadeSeconds);
    }
}

/// For a part that is in no cell it is the first, which is also the default that is drawn until then.
std::size_t SelectAvatarPartMenu::CurrentCell() const
{
    const auto worn =
        std::ranges::find(items, PartOf(Account().avatarData, targetAvatarType), &AvatarProfileItem::itemName);
    return worn == items.end() ? 0 : static_cast<std::size_t>(worn - items.begin());
}

// The index must be below the number of items; CurrentCell falls back to 0, so an open type needs
// at least one item.
void SelectAvatarPartMenu::Wear(std::size_t index)
{
    selectedItemId = index;
    for (ui::Button* cell : cells)
        cell->Get("Outline").SetActive(cell == cells[index]);
    Account().SetAvatarPartData(items[index]->itemName, targetAvatarType);
    Record().SetAvatarData(Account().avatarData);
    UpdateButtonTypeTextureAll();
    avatarPreview.UpdateAvatarPreview(Account().avatarData);
    // The delayed call reads selectedItemId when it runs, so after two quick choices both calls
    // centre the later one. The index stays valid even if the type changes meanwhile, as cells
    // never shrink.
    Routines::After(centringDelay, [this] { UpdatePosition(); }, {.owner = this});
}

void SelectAvatarPartMenu::UpdatePosition()
{
    auto& scroll = twPanelSelectionAvatarPart.Get<ui::ScrollView>("Scroll");
    // With the cell's centre at 700, the view's at 400 and an offset of 100, the difference is 300
    // and the new offset 400.
    const float below = cells[selectedItemId]->ScreenRect().Centre().y - scroll.ScreenRect().Centre().y;
    scroll.SetOffset(scroll.Offset() + below);
}

} // namespace torvask
