/*
 * Decides each frame whether the traffic and rival arrows are wanted, and turns them toward their
 * targets. ArrowIndicatorManager::Frame measures offsets from the player's car and passes the
 * verdicts of WarnsOfTraffic and PointsAtRival to Toggle. Each ArrowIndicator acts only when its
 * state changes, so its fade and flash are not restarted every frame.
 */
#include "race/hud/ArrowIndicator.h"

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"
#include "race/road/RaceMapData.h"

namespace torvask {
namespace {

constexpr float range = 75;
constexpr float widestSideGap = 7;
constexpr float highestGap = 2;
constexpr float cosineOfAhead = 0.5f; // 60 degrees
constexpr float nearestRival = 2;
constexpr float fadeSeconds = 1;
constexpr float flashRate = 10;

} // namespace

bool WarnsOfTraffic(Vec3 toTraffic)
{
    const float distance = glm::length(toTraffic);
    const float sideGap = std::abs(toTraffic.x);
    // An offset of (3, 0, 10) has length 10.4, and 10 exceeds half of that, so it warns; (3, 0, 1)
    // lies too far to the side. A side gap of exactly zero gives no warning, which also rules out
    // a zero offset.
    return distance <= range && sideGap > 0 && sideGap < widestSideGap && std::abs(toTraffic.y) < highestGap &&
           toTraffic.z > cosineOfAhead * distance;
}

bool PointsAtRival(float distance, bool playerLeads)
{
    return playerLeads && distance >= nearestRival && distance < range;
}

ArrowIndicator::ArrowIndicator(ui::Widget& widget)
    : panel(widget), pivot(widget.Get("Pivot")), arrow(widget.Get<ui::Sprite>("Arrow")),
      baseColor(arrow.color.With(arrow.GetPlace().accent))
{
}

void ArrowIndicator::Show()
{
    if (std::exchange(state, ArrowState::ON) == ArrowState::ON)
        return;
    panel.TweenAlpha(1, fadeSeconds);
    Routines::Start(Flash(), {.owner = this, .tag = "blipArrow"});
}

void ArrowIndicator::Hide()
{
    if (std::exchange(state, ArrowState::OFF) == ArrowState::ON)
        panel.TweenAlpha(0, fadeSeconds);
}

void ArrowIndicator::Reset()
{
    // The state is set directly, since Hide would start a fade; a fade still running is killed so
    // that it cannot overwrite the zero alpha.
    state = ArrowState::OFF;
    Tweens::Kill(panel);
    panel.alpha = 0;
}

void ArrowIndicator::PointAt(Vec3 offset)
{
    // The angle is measured from the z axis: an offset of (5, 0, 5) gives -45 degrees, and one
    // straight ahead gives 0.
    pivot.rotation = -std::atan2(offset.x, offset.z) * radToDeg;
}

Routine ArrowIndicator::Flash()
{
    while (state == ArrowState::ON) {
        // A triangle wave from 0 to 1 and back every 0.2 seconds, which blends from white to
        // baseColor and back.
        const auto weight = static_cast<float>(1 - std::abs(std::fmod(Time::Now() * flashRate, 2) - 1));
        co_await NextFrame();
        arrow.color = Lerp(Color(1), baseColor, weight);
    }
    arrow.color = baseColor;
}

ArrowIndicatorManager::ArrowIndicatorManager(ui::Widget& hud)
    : trafficIndicator(hud.Get("TrafficArrow")), rivalIndicator(hud.Get("RivalArrow")),
      distLabel(hud.Get<ui::Label>("RivalArrow/Gap"))
{
}

void ArrowIndicatorManager::Reset()
{
    trafficIndicator.Reset();
    rivalIndicator.Reset();
}

void ArrowIndicatorManager::Frame()
{
    if (!RaceIsOn() || !Hub().playerHandler) {
        trafficIndicator.Hide();
        rivalIndicator.Hide();
        return;
    }
    const Vec3 car = Hub().playerHandler->GetObject().Position();
    const Object* traffic = Hub().mapData ? Hub().mapData->traffic.Get() : nullptr;
    if (traffic)
        trafficIndicator.PointAt(traffic->Position() - car);
    trafficIndicator.Toggle(traffic && traffic->ActiveInHierarchy() && WarnsOfTraffic(traffic->Position() - car));

    if (const Object* rival = Hub().rivalCar) {
        rivalIndicator.PointAt(rival->Position() - car);
        distLabel.Format("{}M", static_cast<int>(GapToRival()));
        rivalIndicator.Toggle(PointsAtRival(glm::distance(rival->Position(), car), PlayerLeads()));
    }
}

} // namespace torvask
