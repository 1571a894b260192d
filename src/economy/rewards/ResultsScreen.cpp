/*
 * Plays a race's results: the win banner, the counted lines, the stars and the supply-drop notice.
 * The Play methods are routines that pace themselves with waits, while the tweens they start run
 * alongside; the waits are matched to the tween lengths, so the two are changed together. Reset
 * returns everything to its hidden start. Tween callbacks hold `this` and widget references, so
 * the screen and this object must outlive them.
 */
#include "economy/rewards/ResultsScreen.h"

#include "data/EnumNames.h"
#include "data/HarluneUtil.h"
#include "data/LootBoxArt.h"
#include "economy/rewards/Flourishes.h"
#include "engine/ui/Widgets.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/widgets/WidgetEffects.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torvask {
namespace {

constexpr float offScreen = 5000;

bool IsScoredOnDrift(RaceType type)
{
    using enum RaceType;
    return type == FreeStyle || type == Endless || type == Tutorial || type == Downhill;
}

bool ShowsChain(RaceType type)
{
    using enum RaceType;
    return type == FreeStyle || type == Touge || type == Downhill;
}

// Starts from wherever the strip is now, so a slide can follow another without a jump.
Tween SlideTo(ui::Widget& strip, float x, float seconds)
{
    return Tweens::Field(strip, strip.position.x, x, seconds);
}

// Lasts 0.4 seconds in all, the same as CountLine's delay of 0.1 and count of 0.3, so a figure is
// complete when the next line opens.
Routine LinePause()
{
    co_await Seconds(0.1f);
    SoundSFX::PlayTextSFX();
    co_await Seconds(0.3f);
}

} // namespace

ResultsScreen::ResultsScreen(ui::Widget& screen)
    : twWin(screen.Get("Banner")), win(twWin.Get("Win")), top(twWin.Get("Top")), bottom(twWin.Get("Bottom")),
      twDetails(screen.Get("Details")), container(screen.Get("Container")), lines(screen.Get("Lines")),
      stars(screen.Get("Stars")), twNotif(screen.Get("DropNotice")), notif(twNotif.Get("Notice"))
{
    Reset();
}

void ResultsScreen::Reset() const
{
    ResetWinLabel();
    for (ui::Widget* fade : {&twWin, &twDetails, &twNotif})
        fade->SetShown(false);
    container.scale = notif.scale = collapsed;
    for (const auto& line : lines.Children())
        line->scale = collapsed;
    for (const auto& socket : stars.Children()) {
        // Stars start small and clear, ready for PlayStars to grow them.
        socket->Get("Star").alpha = 0;
        socket->Get("Star").scale = Vec2(0.25f);
    }
}

void ResultsScreen::ResetWinLabel() const
{
    // The slow slides of PlayWinBanner run for 15 seconds, far longer than the banner is up. Left
    // alive, they would go on moving the strips after this reset.
    Tweens::Kill(top);
    Tweens::Kill(bottom);
    win.scale = collapsed;
    top.position.x = -offScreen;
    bottom.position.x = offScreen;
}

void ResultsScreen::ShowWinLabel() const
{
    twWin.PlayForward();
    // The strips wait until the win label is fully open; together the two steps take 1.25 seconds,
    // which PlayWinBanner waits out.
    Open(win, 0.25f).OnComplete([this] {
        SlideTo(top, 0, 1).SetEase(Ease::InOutCubic);
        SlideTo(bottom, 0, 1).SetEase(Ease::InOutCubic);
        Burst(twWin.Get("Burst"), 60);
    });
}

void ResultsScreen::HideWinLabel() const
{
    twWin.PlayReverse();
    // The strips are sent off screen only once the label has collapsed, so they do not vanish
    // while the banner is fading.
    Collapse(win, 0.25f).OnComplete([this] { ResetWinLabel(); });
}

Routine ResultsScreen::PlayWinBanner() const
{
    ShowWinLabel();
    co_await Seconds(1.25f);
    // A slow drift that keeps the strips moving while the banner is read; it is cut off long
    // before it arrives.
    SlideTo(top, 500, 15);
    SlideTo(bottom, -500, 15);
    co_await Seconds(2.5f);
    HideWinLabel();
    // Covers the 0.25 seconds of the collapse, so the banner is reset before the routine ends.
    co_await Seconds(0.5f);
}

// A line's holder carries several wordings, such as "Time" and "Chain"; the named one is shown,
// the others are hidden, and its label is returned for the caller to fill.
ui::Label& ResultsScreen::OpenLine(std::string_view line, std::string_view wording) const
{
    ui::Widget& holder = lines.Get(line);
    for (const auto& other : holder.Get("Wordings").Children())
        other->SetActive(other->name == wording);
    Open(holder, 0.2f);
    SoundSFX::PlayNotificationSFX();
    return holder.Get(wording).Get<ui::Label>("Label");
}

Routine ResultsScreen::CountLine(std::string_view line, std::string_view wording, double value, int decimals) const
{
    ui::Label& label = OpenLine(line, wording);
    const double unit = std::pow(10, decimals);
    // The count starts after a delay, so the label is set to zero first or it would show its old
    // text meanwhile.
    label.Fill(0);
    Tweens::Between(label, 0.0, value, 0.3f, [&label, unit](double shown) {
        // Rounds to the wanted decimals: with one decimal the unit is 10, and 12.345 becomes
        // 123.45, then 123, then 12.3.
        label.Fill(std::nearbyint(shown * unit) / unit);
    }).SetDelay(0.1f);
    co_await LinePause();
}

// Takes the race data by value, because it is still read after the waits, when a caller's own copy
// could be gone.
Routine ResultsScreen::PlayLines(RewardData data, int chainedDrift) const
{
    twDetails.PlayForward();
    Open(container, 0.2f);
    if (IsScoredOnDrift(data.raceType)) {
        co_await CountLine("DriftLine", "Drift", data.driftPoint);
    } else {
        OpenLine("DriftLine", "Position");
        co_await LinePause();
    }
    if (ShowsChain(data.raceType)) {
        co_await CountLine("TimeLine", "Chain", chainedDrift);
    } else {
        // Whole seconds only; the integer division drops the rest.
        const auto seconds = static_cast<int>(data.stopwatch.ticks / TimeSpan::ticksPerSecond);
        OpenLine("TimeLine", "Time").Fill(HarluneUtil::ConvertTime(seconds));
        co_await LinePause();
    }
    co_await CountLine("DistanceLine", "Distance", data.distance, 1);
    co_await CountLine("AvoidLine", "Avoid", data.avoidCrash);
    co_await CountLine(
        "CreditLine", "Credit",
        std::min<std::int64_t>(std::int64_t{data.credit} + data.creditCollect, std::numeric_limits<int>::max()));
    co_await CountLine("BlitzLine", "Blitz", data.blitz);
}

Routine ResultsScreen::PlayStars(int earned) const
{
    const auto sockets = stars.Children();
    // Held to the sockets in the layout: with three sockets, 5 earned lights three, and -1 lights
    // none.
    for (const auto& socket : sockets.first(std::min<std::size_t>(sockets.size(), std::max(earned, 0)))) {
        ui::Widget& star = socket->Get("Star");
        const SpriteEffectManager effect(star.Get<ui::Sprite>("Gold"));
        star.TweenAlpha(0, 1, 0.25f).SetEase(Ease::InFlash);
        effect.DoFlashVFX(0.75f);
        // Overshoots to double size, then settles at 1 after the wait. With its pauses a star
        // takes 1.75 seconds, so three take 5.25.
        star.TweenScale(2, 0.2f);
        co_await Seconds(0.25f);
        star.TweenScale(1, 0.2f);
        Burst(socket->Get("Burst"), 18);
        SoundSFX::PlayRewardSFX();
        co_await Seconds(0.5f);
        effect.DoShineVFX();
        co_await Seconds(1);
    }
}

Routine ResultsScreen::PlaySupplyDropNotice(SupplyDropType type) const
{
    const bool known = type != SupplyDropType::None;
    // The cast keeps the number, so the values of SupplyDropType have to match those of
    // LootBoxType. None has no box image and no name.
    notif.Get<ui::Sprite>("SupplyDrop").SetImage(known ? LootBoxImage("box", static_cast<LootBoxType>(type)) : "");
    ui::Label& label = notif.Get<ui::Label>("Label");
    HarluneUtil::AnimateText(label, "", Translated(fmt::format("You Got : {} boxes", known ? NameOf(type) : "")),
                             [&label](std::string_view text) { label.SetText(text); });
    twNotif.PlayForward();
    Open(notif, 0.1f).SetEase(Ease::InFlash);
    // The notice stays for a second while its text is still animating; the closing tweens are
    // started but not waited for.
    co_await Seconds(1);
    twNotif.PlayReverse();
    Collapse(notif, 0.1f).SetEase(Ease::OutExpo);
}

// Fades only the details. The container and its lines keep their scale, so they come back as they
// were.
void ResultsScreen::StepAside(bool aside) const
{
    aside ? twDetails.PlayReverse() : twDetails.PlayForward();
}

// Leaves the opened lines and lit stars as they are; Reset is what puts them back before another
// showing.
void ResultsScreen::Close() const
{
    twDetails.PlayReverse();
    Collapse(container, 0.25f).SetEase(Ease::OutExpo);
}

} // namespace torvask
