/*
 * Checks how an avatar's parts become stacked pictures, how random avatars are drawn and how an
 * avatar is written as JSON. The preview looks up each part by name and gender, falls back to that
 * gender's default when the name is empty or unknown, and spreads the pictures over sprites
 * grouped by depth. The tests read those sprites back in drawing order and compare them with the
 * expected files. The JSON test needs no running game and works on the conversion functions alone.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Widgets.h"
#include "hub/HubTest.h"
#include "online/avatar/AvatarManager.h"
#include "online/avatar/AvatarPreview.h"
#include "online/avatar/AvatarRecord.h"

#include <regex>
#include <set>

namespace torvask {
namespace {

class AvatarTest : public HubTest {
protected:
    /// The pictures that show, back to front.
    static std::vector<TexturePtr> Drawn(const ui::Widget& avatar)
    {
        // The outer children are the depths and the inner ones the sprites within a depth, so
        // walking both in order gives the drawing order. Sprites with no alpha are spares and are
        // left out.
        std::vector<TexturePtr> pictures;
        for (const auto& depth : avatar.Children())
            for (const auto& layer : depth->Children())
                if (layer->alpha > 0)
                    pictures.push_back(dynamic_cast<ui::Sprite&>(*layer).GetTexture());
        return pictures;
    }

    // The lists are compared by texture pointer, which relies on loading the same path again
    // giving an equal pointer.
    static std::vector<TexturePtr> Pictures(std::initializer_list<std::string> names)
    {
        std::vector<TexturePtr> pictures;
        for (const std::string& name : names)
            pictures.push_back(Texture::Load("images/people/avatar/" + name + ".png"));
        return pictures;
    }
};

TEST_F(AvatarTest, LayersStackByDepthThenByTypeAndSurplusSpritesAreHidden)
{
    ui::Widget& avatar = ui::Load("online/avatar_editor").Get("Avatar");
    AvatarPreview preview(avatar);

    // A known part is worn even if it belongs to the other gender, as the head here. The unknown
    // body and the empty leg become the male defaults.
    preview.UpdateAvatarPreview({AvatarGender::Male, "female_head_mint", "nonesuch", "", "male_accessories_scarf"});
    EXPECT_EQ(Drawn(avatar), Pictures({"female_head_mint_mostbehind", "male_accessories_scarf_mostbehind",
                                       "female_head_mint_behind", "male_leg_track_behind", "male_body_street_normal",
                                       "male_accessories_scarf_normal", "female_head_mint_front"}));

    preview.UpdateAvatarPreview({AvatarGender::Female, "", "", "", ""});
    EXPECT_EQ(Drawn(avatar),
              Pictures({"female_head_comet_mostbehind", "female_head_comet_behind", "female_leg_pleats_behind",
                        "female_body_varsity_normal", "female_head_comet_front"}));
    // This look needs fewer sprites than the one before. The surplus one is made invisible and
    // stays in place for later use.
    EXPECT_EQ(avatar.Get("Layered3").Children().size(), 2u);
}

TEST_F(AvatarTest, AnotherPlayersGenderThatIsNeitherDrawsAsMale)
{
    ui::Widget& avatar = ui::Load("online/avatar_editor").Get("Avatar");
    AvatarPreview preview(avatar);
    preview.UpdateAvatarPreview({AvatarGender::Male, "", "", "", ""});
    const std::vector<TexturePtr> male = Drawn(avatar);
    for (const int gender : {7, -1, 2}) {
        // A female look-up first, so that nothing of it may linger.
        preview.UpdateAvatarPreview({AvatarGender::Female, "", "", "", ""});
        preview.UpdateAvatarPreview({static_cast<AvatarGender>(gender), "", "nonesuch", "", ""});
        EXPECT_EQ(Drawn(avatar), male) << gender;
    }
}

TEST_F(AvatarTest, RandomAvatarsWearTheWholeCatalogueAndOnlyWhatFits)
{
    const AvatarManager& catalogue = AvatarManager::Get();
    std::set<std::string> seen;
    // The draws are random, and 300 of them make it very unlikely that an item of the catalogue is
    // missed by chance.
    for (int draw = 0; draw < 300; ++draw) {
        const AvatarData avatar = catalogue.RandomAvatarData();
        for (const AvatarType type : avatarTypes) {
            const AvatarProfileItem& item = catalogue.Item(PartOf(avatar, type), type, avatar.avatarGender);
            ASSERT_TRUE(item.itemType == type && item.itemGender == avatar.avatarGender) << item.itemName;
            seen.insert(PartOf(avatar, type));
        }
        const std::string name = RandomGenerateName::GenerateName();
        // Up to 14 lower-case letters or digits, each with at most one dash after it, so a name
        // cannot start with a dash or hold two in a row.
        ASSERT_TRUE(std::regex_match(name, std::regex("([a-z0-9]-?){0,14}"))) << name;
    }
    EXPECT_EQ(seen.size(), catalogue.listAvatarProfile.size());
}

TEST(AvatarJson, KeepsItsKeysInOrderAndReadsBack)
{
    const AvatarData avatar{AvatarGender::Female, "bob", "", "", ""};
    EXPECT_EQ(AvatarToJson(avatar), R"({
  "avatarGender": 1,
  "avatarHead": "bob",
  "avatarBody": null,
  "avatarLeg": null,
  "avatarAccessories": null
})");
    // An empty part is written as null and must come back as an empty string.
    EXPECT_EQ(AvatarFromJson(AvatarToJson(avatar)), avatar);
    EXPECT_EQ(AvatarFromJson(""), std::nullopt);
    // Empty text gives no avatar at all, while a part of the wrong type is passed over and leaves
    // the default avatar.
    EXPECT_EQ(AvatarFromJson(R"({"avatarHead": 7})"), AvatarData{});
}

} // namespace
} // namespace torvask
