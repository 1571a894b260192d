#include "online/avatar/AvatarManager.h"

#include "data/EnumContent.h"
#include "data/HarluneUtil.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "online/avatar/AvatarRecord.h"

namespace torvask {
namespace {

const Tuning<AvatarManager> catalogue("data/avatars.json");

} // namespace

void Read(const ContentNode& node, AvatarManager& manager)
{
    node.Optional("debug", manager.debug);
    for (const ContentNode& item : node["listAvatarProfile"].Items())
        manager.ReadItem(item);
    for (const AvatarGender gender : {AvatarGender::Male, AvatarGender::Female})
        for (const AvatarType type : avatarTypes)
            manager.ReadDefault(node, type, gender);
}

void AvatarManager::ReadItem(const ContentNode& node)
{
    AvatarProfileItem item;
    node.Required("itemName", item.itemName);
    if (std::ranges::count(listAvatarProfile, item.itemName, &AvatarProfileItem::itemName) > 0)
        node.Fail("another item has this name");
    node.Optional("itemOpen", item.itemOpen);
    item.ItemIcon = node["ItemIcon"].AsFile();
    node.Required("itemType", item.itemType);
    node.Required("itemGender", item.itemGender);
    for (const ContentNode& layer : node["itemPart"].Items()) {
        item.itemPart.push_back({layer["PartTexture"].AsFile(), layer.Get<AvatarLayer>("PartLayered")});
        placements[item.itemPart.back().PartTexture] = {layer.Get<Vec2>("at"), layer.Get<Vec2>("size")};
    }
    listAvatarProfile.push_back(std::move(item));
}

void AvatarManager::ReadDefault(const ContentNode& root, AvatarType type, AvatarGender gender)
{
    const ContentNode name = root[fmt::format("default{}{}", NameOf(gender), NameOf(type))];
    const auto item = std::ranges::find(listAvatarProfile, name.As<std::string>(), &AvatarProfileItem::itemName);
    if (item == listAvatarProfile.end() || item->itemType != type || item->itemGender != gender)
        name.Fail("no item of that type and gender has this name");
    defaults[{type, gender}] = static_cast<std::size_t>(item - listAvatarProfile.begin());
}

const AvatarManager& AvatarManager::Get()
{
    return *catalogue;
}

const AvatarProfileItem& AvatarManager::DefaultItem(AvatarType type, AvatarGender gender) const
{
    // Another player's avatar may carry any number as its gender: what is not female is male.
    if (gender != AvatarGender::Female)
        gender = AvatarGender::Male;
    return listAvatarProfile[defaults.at({type, gender})];
}

const AvatarProfileItem& AvatarManager::Item(std::string_view itemName, AvatarType type, AvatarGender gender) const
{
    const auto named = std::ranges::find(listAvatarProfile, itemName, &AvatarProfileItem::itemName);
    return named != listAvatarProfile.end() ? *named : DefaultItem(type, gender);
}

std::vector<const AvatarProfileItem*> AvatarManager::ItemsOf(AvatarType type, AvatarGender gender) const
{
    std::vector<const AvatarProfileItem*> items;
    for (const AvatarProfileItem& item : listAvatarProfile)
        if (item.itemType == type && item.itemGender == gender)
            items.push_back(&item);
    return items;
}

const std::vector<AvatarPart>& AvatarManager::GetTextureAvatarPart(std::string_view itemName, AvatarType type,
                                                                   AvatarGender gender) const
{
    if (debug)
        Log::Info("Avatar part: {}", itemName);
    return Item(itemName, type, gender).itemPart;
}

const AvatarProfileItem* AvatarManager::RandomAvatarPart(AvatarType type, AvatarGender gender) const
{
    const auto items = HarluneUtil::Shuffle(ItemsOf(type, gender));
    return items.empty() ? nullptr : items.front();
}

AvatarData AvatarManager::RandomAvatarData() const
{
    AvatarData avatar = RandomBareAvatar();
    for (const AvatarType type : avatarTypes)
        PartOf(avatar, type) = RandomAvatarPart(type, avatar.avatarGender)->itemName;
    return avatar;
}

} // namespace torvask
