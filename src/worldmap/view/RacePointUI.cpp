/*
 * Fills a marker widget from its race point and animates it as it is selected or tapped. The
 * constructor sets what depends on the kind of race alone, while Init reads the status and can run
 * again when that changes. Parts are looked up by name, so the widget tree must carry the names
 * used here. RacePointButton touches no widget and only pairs taps.
 */
#include "worldmap/view/RacePointUI.h"

#include "data/EnumNames.h"
#include "engine/ui/Widgets.h"
#include "ui/notification/Phrasebook.h"
#include "worldmap/career/RacePoints.h"
#include "worldmap/view/MapLook.h"

namespace torvask {
namespace {

// The first match wins: daily runs go before the wider test for drift runs, and a point that is
// both claimed and captured shows as captured.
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

void SetDifficultyBadge(const ui::Widget& panel, Difficulty difficulty)
{
    // The enum's value is the index, so the fills must stay in the order of Difficulty, with
    // values from 0 to 2.
    constexpr Color fills[] = {{0, 1, 0, 1}, {1, 235.0f / 255, 4.0f / 255, 1}, {1, 0, 0, 1}};
    panel.Get("Difficulty").accent = fills[static_cast<int>(difficulty)];
    ui::Label& label = panel.Get<ui::Label>("Difficulty/Label");
    label.color = difficulty == Difficulty::Hard ? Color(1) : Color(0, 0, 0, 1);
    label.SetText(Translated(NameOf(difficulty)));
}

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
    // Lock and Beckon can't both show, as one needs unlock() to fail and the other needs it to
    // hold.
    marker->Get("Beckon").SetActive(point.IsOrdinary() && point.unlock() && !point.Claimed());
    marker->Get("Stars").SetActive(point.Star() > 0);
    for (int star = 1; star <= 3; ++star)
        marker->Get(fmt::format("Star{}", star)).alpha = point.Star() >= star ? 1 : 0;
    marker->Get<ui::Label>("RaceLabel").SetText(Translated(point.RacePointStatus()));

    ui::Widget& card = marker->Get("Card");
    const bool ordinary = point.IsOrdinary();
    for (const char* row : {"Kind", "Prizes"})
        card.Get(row).SetActive(ordinary);
    // A daily or drift run says only what it is.
    constexpr Vec2 fullCard{300, 126}, nameOnly{220, 54};
    card.SetSize(ordinary ? fullCard : nameOnly);
    card.position.y = ordinary ? -84 : -36;
    card.Get("RaceLabel").SetActive(true);
    card.Get("RaceLabel").position.y = ordinary ? -42 : -4;
    // Kind and Prizes are hidden by now, so their contents need no values.
    if (!ordinary)
        return;
    card.Get<ui::Sprite>("KindIcon").SetImage(RaceIcon(point.type()));
    const bool boss = point.type() == RaceType::BossRace;
    // A boss race is translated as one joined phrase, the boss type followed by "Race", not word
    // by word.
    card.Get<ui::Label>("KindName")
        .SetText(Translated(boss ? fmt::format("{} Race", NameOf(point.raceDataObj.raceBossType))
                                 : std::string(NameOf(point.type()))));
    SetDifficultyBadge(card, point.data.difficulty);
    card.Get<ui::Label>("PrizeCredit").SetNumber(point.data.rewardCredit);
    card.Get<ui::Label>("PrizeBlitz").SetNumber(point.data.rewardBlitz);
    card.Get<ui::Label>("PrizeExp").SetNumber(point.data.rewardExp);
}

void RacePointUI::ShowAttributesUI(bool show)
{
    // The new state is stored as the old one is compared, so a repeated call doesn't restart the
    // animation.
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
    // Starting from 0.82 gives a pin that is already at full size something to grow from.
    pin->scale = Vec2(0.82f);
    pin->TweenScale(1, 0.3f).SetEase(Ease::OutBack);
}

bool RacePointButton::Tap(const RacePoints& point, double now, float waitTime)
{
    // With a wait of 0.3, taps at 10.0 and 10.2 make a pair; a third at 10.3 starts afresh because
    // the pair cleared `pending`. Points are told apart by address.
    const bool second = pending == &point && now - clickTime <= waitTime;
    pending = second ? nullptr : &point;
    clickTime = now;
    return second;
}

} // namespace torvask
