#include "race/hud/RaceAvatarManager.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "online/avatar/AvatarManager.h"
#include "online/avatar/AvatarPreview.h"
#include "race/RaceContext.h"
#include "worldmap/WorldMapHandler.h"

namespace torvask {
namespace {

constexpr float closeGap = 25;
constexpr float fadeSeconds = 1;
constexpr Vec3 aboveRoof{0, 1.7f, 0};
/// The plate has its full size up to this far from the camera, and shrinks beyond, but stays readable.
constexpr float fullSizeDistance = 12;
constexpr float smallestScale = 0.62f;

struct StreetNames {
    std::vector<std::string> username;
};

void Read(const ContentNode& node, StreetNames& names)
{
    node.Required("username", names.username);
    if (names.username.empty())
        node.Fail("a street rival needs a name");
}

const Tuning<StreetNames> streetNames("data/race/street_names.json");

} // namespace

bool ShowsNamePlate(bool raceIsOver, float gap, bool playerLeads)
{
    return raceIsOver ? gap <= closeGap : gap < closeGap && !playerLeads;
}

void RaceAvatarManager::Start()
{
    panel = ui::Load("race/name_plate");
    panel->DestroyWith(*this);
    IntroduceRival();
    Show();
}

void RaceAvatarManager::IntroduceRival()
{
    auto& userLabel = panel->Get<ui::Label>("RivalName");
    const bool boss = Hub().raceType() == RaceType::BossRace;
    panel->Get("Role").SetActive(!boss);
    panel->Get("BossRole").SetActive(boss);
    if (boss) {
        const BossData& boss = *Hub().worldMap->districtData().districtBoss;
        panel->Get<ui::Sprite>("Portrait").SetImage(boss.potrait);
        userLabel.SetText(boss.bossName);
        return;
    }
    AvatarPreview(panel->Get("Avatar")).UpdateAvatarPreview(AvatarManager::Get().RandomAvatarData());
    userLabel.SetText(Random::Pick(streetNames->username));
}

void RaceAvatarManager::TogglePanel(bool value)
{
    const AvatarState wanted = value ? AvatarState::ON : AvatarState::OFF;
    if (std::exchange(state, wanted) != wanted)
        panel->TweenAlpha(value ? 1 : 0, fadeSeconds);
}

void RaceAvatarManager::LateFrame()
{
    const bool raceIsOver = Hub().RState == RaceState::RaceEnd || Hub().RState == RaceState::Lose;
    TogglePanel(ShowsNamePlate(raceIsOver, GapToRival(), PlayerLeads()));
    FollowCar();
}

void RaceAvatarManager::FollowCar()
{
    const Camera* camera = Camera::Main();
    const Vec3 spot = Vec3(GetObject().Drawn().position) + aboveRoof;
    const std::optional<Vec2> point = camera ? camera->WorldToScreen(spot) : std::nullopt;
    panel->SetActive(point && Hub().MState != MenuState::RacePhotoMode);
    if (!point)
        return;
    panel->position = panel->PositionAt(*point);
    const float distance = glm::distance(spot, camera->GetObject().Position());
    panel->scale = Vec2(std::clamp(fullSizeDistance / distance, smallestScale, 1.0f));
}

} // namespace torvask
