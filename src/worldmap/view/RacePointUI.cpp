#include "worldmap/view/RacePointUI.h"

#include "engine/ui/Widgets.h"
#include "shell/notification/Phrasebook.h"
#include "worldmap/career/RacePoints.h"
#include "worldmap/view/MapLook.h"

namespace torvask {
namespace {

Color MarkerColor(const RacePoints& point)
{
    const MapLook::Markers& colors = MapLook::Get().markers;
    if (point.racePointType == RacePointType::DailyRun)
        return colors.dailyRun;
    if (!point.IsOrdinary())
        return colors.driftRun;
    if (point.CapturedByEnemy())
        return colors.captured;
    if (point.Claimed())
        return colors.complete;
    return point.unlock() ? colors.pop : colors.dimmed;
}

} // namespace

std::string_view RaceIcon(RaceType type)
{
    switch (type) {
    case RaceType::Duel: return "icons/race_duel";
    case RaceType::Outrun: return "icons/race_outrun";
    case RaceType::Touge: return "icons/race_touge";
    case RaceType::FreeStyle: return "icons/race_freestyle";
    case RaceType::BossRace: return "icons/race_boss";
    case RaceType::Downhill: return "icons/race_downhill";
    case RaceType::Endless: return "icons/race_endless";
    default: return {};
    }
}

RacePointUI::RacePointUI(RacePoints& point, ui::Widget& markerWidget)
    : racePoint(&point), marker(&markerWidget), pin(&markerWidget.Get("Pin"))
{
    marker->Get<ui::Sprite>("RaceIcon")
        .SetImage(point.racePointType == RacePointType::DailyRun ? "icons/calendar" : RaceIcon(point.type()));
    marker->Get("Crown").SetActive(point.type() == RaceType::BossRace);
}

void RacePointUI::Init() const
{
    const RacePoints& point = *racePoint;
    marker->accent = MarkerColor(point);
    marker->Get("Lock").SetActive(point.IsOrdinary() && !point.unlock());
    marker->Get("Beckon").SetActive(point.IsOrdinary() && point.unlock() && !point.Claimed());
    marker->Get("Stars").SetActive(point.Star() > 0);
    for (int star = 1; star <= 3; ++star)
        marker->Get(fmt::format("Star{}", star)).alpha = point.Star() >= star ? 1 : 0;
    marker->Get<ui::Label>("RaceLabel").SetText(Translated(point.RacePointStatus()));
}

void RacePointUI::ShowAttributesUI(bool show)
{
    if (std::exchange(attributesShown, show) == show)
        return;
    ui::Widget& details = marker->Get("Details");
    details.TweenPosition({0, show ? -10 : 0}, 0.5f).SetEase(Ease::OutBack);
    details.Play(show);
    marker->Get("Selected").Play(show);
    marker->SetOrder(show ? 2 : 1);
}

void RacePointUI::Bounce() const
{
    pin->scale = Vec2(0.82f);
    pin->TweenScale(1, 0.3f).SetEase(Ease::OutBack);
}

bool RacePointButton::Tap(const RacePoints& point, double now, float waitTime)
{
    const bool second = pending == &point && now - clickTime <= waitTime;
    pending = second ? nullptr : &point;
    clickTime = now;
    return second;
}

} // namespace torvask
