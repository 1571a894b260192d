// The catalogue that avatars are drawn from: content/data/avatars.json, unless it is handed another.
#pragma once

#include "data/AvatarData.h"
#include "engine/math/Math.h"

#include <array>
#include <map>
#include <string_view>

namespace torvask {

class ContentNode;

inline constexpr std::array avatarTypes{AvatarType::Head, AvatarType::Body, AvatarType::Leg, AvatarType::Accessories};

/// Where a layer's picture goes, from the top left of the whole figure.
struct AvatarPlacement {
    Vec2 at;
    Vec2 size;
};

class AvatarManager {
public:
    static const AvatarManager& Get();

    std::vector<AvatarProfileItem> listAvatarProfile;
    /// Logs each name that is looked up.
    bool debug = false;

    const AvatarProfileItem& DefaultItem(AvatarType type, AvatarGender gender) const;
    /// The item of that name, whatever its type and gender; for an unknown name, the default.
    const AvatarProfileItem& Item(std::string_view itemName, AvatarType type, AvatarGender gender) const;
    std::vector<const AvatarProfileItem*> ItemsOf(AvatarType type, AvatarGender gender) const;
    const std::vector<AvatarPart>& GetTextureAvatarPart(std::string_view itemName, AvatarType type,
                                                        AvatarGender gender) const;
    const AvatarPlacement& PlacementOf(const AvatarPart& part) const { return placements.at(part.PartTexture); }

    /// Null when there is none.
    const AvatarProfileItem* RandomAvatarPart(AvatarType type, AvatarGender gender) const;
    AvatarData RandomAvatarData() const;

    friend void Read(const ContentNode& node, AvatarManager& manager);

private:
    void ReadItem(const ContentNode& node);
    void ReadDefault(const ContentNode& root, AvatarType type, AvatarGender gender);

    std::map<std::pair<AvatarType, AvatarGender>, std::size_t> defaults;
    std::map<std::string, AvatarPlacement> placements;
};

} // namespace torvask
