#include "race/hud/RaceAvatarManager.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"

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

bool ShowsGapBeacon(bool raceIsOn, bool plateShown, bool playerLeads, float gap)
{
    // A rival close behind has its arrow; one farther back than the arrow reaches has the beacon again.
    constexpr float arrowReach = 75;
    return raceIsOn && !plateShown && (!playerLeads || gap >= arrowReach);
}

Vec2 BeaconPoint(std::optional<Vec2> point, Vec2 size, bool behind)
{
    // A rival behind stands under the car, where the road runs back toward it.
    if (behind)
        return size * Vec2(0.5f, 0.86f);
    // Shares of the screen: the beacon keeps clear of the corners' panels and of the score at the top.
    constexpr Vec2 least(0.14f, 0.3f);
    constexpr Vec2 most(0.86f, 0.62f);
    const Vec2 wanted = point.value_or(size * Vec2(0.5f, 0.45f));
    return glm::clamp(wanted, size * least, size * most);
}

void RaceAvatarManager::Start()
{
    panel = ui::Load("race/name_plate");
    panel->DestroyWith(*this);
    beacon = ui::Load("race/rival_gap");
    beacon->DestroyWith(*this);
    IntroduceRival();
    ui::Ui::PrepareToDraw(*panel);
    ui::Ui::PrepareToDraw(*beacon);
    Show();
}

void RaceAvatarManager::IntroduceRival()
{
    auto& userLabel = panel->Get<ui::Label>("RivalName");
    const bool boss = Hub().raceType() == RaceType::BossRace;
    panel->Get("Role").SetActive(!boss);
    panel->Get("BossRole").SetActive(boss);
    beacon->Get("GapRole").SetActive(!boss);
    beacon->Get("GapBossRole").SetActive(boss);
    if (boss) {
        const BossData& boss = *Hub().map.boss();
        panel->Get<ui::Sprite>("Portrait").SetImage(boss.potrait);
        userLabel.SetText(boss.bossName);
    } else {
        Hub().portraits.showStrangerIn(panel->Get("Avatar"));
        userLabel.SetText(Random::Pick(streetNames->username));
    }
    beacon->Get<ui::Label>("GapName").SetText(userLabel.Text());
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
    const bool plate = ShowsNamePlate(raceIsOver, GapToRival(), PlayerLeads());
    TogglePanel(plate);
    FollowCar();
    ShowGap(ShowsGapBeacon(RaceIsOn(), plate, PlayerLeads(), GapToRival()));
}

void RaceAvatarManager::ShowGap(bool shown)
{
    // It comes up once the plate it takes over from has mostly faded, so that the two never stand one on the other.
    if (std::exchange(beaconShown, shown) != shown) {
        Tweens::Kill(*beacon);
        if (shown)
            beacon->TweenAlpha(1, fadeSeconds / 2).SetDelay(fadeSeconds * 0.6f);
        else
            beacon->TweenAlpha(0, fadeSeconds / 4);
    }
    const Camera* camera = Camera::Main();
    beacon->SetActive(camera && Hub().MState != MenuState::RacePhotoMode);
    if (!camera || !beaconShown)
        return;
    const Vec3 spot = Vec3(GetObject().Drawn().position) + aboveRoof;
    const bool behind = PlayerLeads();
    beacon->position = beacon->PositionAt(
        BeaconPoint(behind ? std::nullopt : camera->WorldToScreen(spot), camera->ScreenSize(), behind));
    const int gap = static_cast<int>(GapToRival());
    if (std::exchange(shownGap, gap) != gap)
        beacon->Get<ui::Label>("Gap").Format("{}M", gap);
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
