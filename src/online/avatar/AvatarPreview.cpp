#include "online/avatar/AvatarPreview.h"

#include "engine/ui/Sprite.h"
#include "online/avatar/AvatarManager.h"
#include "online/avatar/AvatarRecord.h"

namespace torvask {

AvatarPreview::AvatarPreview(ui::Widget& avatar) : layerTemplate(&avatar.Get<ui::Sprite>("Layer"))
{
    for (std::size_t depth = 0; depth < depths.size(); ++depth)
        depths[depth].container = &avatar.Get("Layered" + std::to_string(depth + 1));
}

void AvatarPreview::UpdateAvatarPreview(const AvatarData& data)
{
    SetData(data);
    AddObjLayered();
    SetObjLayered();
}

void AvatarPreview::SetData(const AvatarData& data)
{
    for (Depth& depth : depths)
        depth.parts.clear();
    for (const AvatarType type : avatarTypes)
        for (const AvatarPart& part :
             AvatarManager::Get().GetTextureAvatarPart(PartOf(data, type), type, data.avatarGender))
            depths[static_cast<std::size_t>(part.PartLayered)].parts.push_back(&part);
}

void AvatarPreview::AddObjLayered()
{
    for (Depth& depth : depths)
        while (depth.pool.size() < depth.parts.size())
            depth.pool.push_back(&static_cast<ui::Sprite&>(layerTemplate->Clone(depth.container)));
}

void AvatarPreview::SetObjLayered()
{
    for (const Depth& depth : depths) {
        for (ui::Sprite* sprite : depth.pool)
            sprite->alpha = 0;
        auto next = depth.pool.begin();
        for (const AvatarPart* part : depth.parts) {
            const AvatarPlacement& placement = AvatarManager::Get().PlacementOf(*part);
            ui::Sprite& sprite = **next++;
            sprite.SetImage(part->PartTexture);
            // Named after its picture, so that what a figure wears can be told from the screen.
            sprite.name = part->PartTexture;
            sprite.position = {placement.at.x, -placement.at.y};
            sprite.SetSize(placement.size);
            sprite.alpha = 1;
        }
    }
}

} // namespace torvask
