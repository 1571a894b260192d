#include "online/avatar/AvatarRecord.h"

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

namespace torvask {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, AvatarType> partKeys[] = {{"avatarHead", AvatarType::Head},
                                                           {"avatarBody", AvatarType::Body},
                                                           {"avatarLeg", AvatarType::Leg},
                                                           {"avatarAccessories", AvatarType::Accessories}};

} // namespace

std::string AvatarToJson(const AvatarData& avatar)
{
    Json json = {{"avatarGender", static_cast<int>(avatar.avatarGender)}};
    for (const auto& [key, type] : partKeys)
        json[key] = PartOf(avatar, type).empty() ? Json() : Json(PartOf(avatar, type));
    return json.dump(2);
}

std::optional<AvatarData> AvatarFromJson(std::string_view text)
{
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    AvatarData avatar;
    avatar.avatarGender = json["avatarGender"] == 1 ? AvatarGender::Female : AvatarGender::Male;
    for (const auto& [key, type] : partKeys)
        if (json[key].is_string())
            PartOf(avatar, type) = json[key].get<std::string>();
    return avatar;
}

AvatarData RandomBareAvatar()
{
    AvatarData avatar;
    avatar.avatarGender = static_cast<AvatarGender>(Random::Range(0, 2));
    return avatar;
}

std::string RandomGenerateName::GenerateName()
{
    constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
    const int length = Random::Range(0, 15);
    const int group = Random::Range(0, 6);
    std::string name;
    for (int count = 1; count <= length; ++count) {
        name += Random::Pick(glyphs);
        if (group != 0 && count % group == 0)
            name += '-';
    }
    return name;
}

} // namespace torvask
