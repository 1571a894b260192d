/*
 * Shows one page of a tutorial and turns it when the player clicks. `Show` fades the page in and
 * then the highlight, `Click` hides it and asks the series for the next page, and `Arrange` fits
 * highlight, pointer and guide to the widgets as they stand. The waits belong to the series, so
 * closing the series also stops its pages. The manager's `sequencePlaying` and the page's own
 * `state` together decide whether a click counts.
 */
#include "shell/tutorial/TutorialSequence.h"

#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "shell/tutorial/TutorialSeries.h"
#include "ui/audio/SoundSFX.h"

namespace torvask {
namespace {

constexpr float fadeSeconds = 0.3f;
/// Between the highlighted widgets and the frame round them.
constexpr float margin = 10;
/// Between that frame and the guide; the pointer is in it.
constexpr float clearance = 58;

} // namespace

// `type` is tested on `content` because it is initialised before `page`. The series must already
// have its `type` and `panel`, which are read here.
TutorialSequence::TutorialSequence(const TutorialPage& content, TutorialSeries& series)
    : type(content.highlight.empty() ? TutorialSequenceType::Initial : TutorialSequenceType::Iterate), page(content),
      tutorialSeries(series), container(ui::Load("shell/tutorial_page", series.panel)),
      maskButton(container.Get("Highlight")), characterWidget(container.Get("Character")),
      restingHeight(characterWidget.position.y)
{
    // The paths are looked up once, from the root, so the widgets must exist before the series is
    // built and must outlive it.
    for (const std::string& path : page.highlight)
        targets.push_back(&ui::Ui::Root().Get(path));
    container.OnClick("Next", [this] { Click(); });
    container.OnClick("Skip", [&series] { series.Skip(); }).SetActive(series.type != TutorialType::BasicHUD);
}

void TutorialSequence::Init(std::size_t index)
{
    characterWidget.Get<ui::Sprite>("Portrait").SetImage(page.character);
    characterWidget.Get<ui::Label>("Message").SetText(
        HarluneUtil::GetLocalizedLabel(page.tutorialMessage, Hub().userData->language()));
    // The total is the size of the series, so call this once all pages are made. Index 0 of 4
    // pages gives the figures 1 and 4.
    characterWidget.Get<ui::Label>("PageNumber").Fill(index + 1, tutorialSeries.sequences.size());
}

void TutorialSequence::Show()
{
    Routines::Start(FadeIn(), {.owner = &tutorialSeries, .time = TimeBase::Real});
    Arrange();
}

Routine TutorialSequence::FadeIn()
{
    TutorialManager& manager = *Hub().tutorialManager;
    manager.sequencePlaying = true;
    container.TweenAlpha(0, 1, fadeSeconds).SetEase(Ease::InQuad).SetRealTime().SetId("tutorialPage");
    co_await Seconds(fadeSeconds);

    manager.sequencePlaying = false;
    // The highlight starts only after the page is in. Both tweens share one id, so that `Hide` can
    // stop either.
    if (type == TutorialSequenceType::Iterate)
        maskButton.TweenAlpha(0, 1, fadeSeconds).SetRealTime().SetId("tutorialPage");
    state = TutorialState::Show;
}

void TutorialSequence::Hide()
{
    // The tweens go first, or one still running would raise the alpha again.
    Tweens::Kill("tutorialPage");
    container.alpha = 0;
    maskButton.alpha = 0;
    state = TutorialState::Off;
}

void TutorialSequence::Click()
{
    // `Hide` sets the state to Off, so a second click during the pause before the next page does
    // not turn two pages.
    if (Hub().tutorialManager->sequencePlaying || state == TutorialState::Off)
        return;
    Hide();
    SoundSFX::PlaySFXButton();
    Routines::After(fadeSeconds, [this] { tutorialSeries.Next(); }, {.owner = &tutorialSeries, .time = TimeBase::Real});
    // The action runs at once, while the next page waits for `fadeSeconds`.
    RunAction();
}

void TutorialSequence::RunAction() const
{
    if (page.action == TutorialAction::EndGameHud)
        Hub().tutorialManager->EndGameHud();
    else if (page.action == TutorialAction::OpenRequiremenVisual)
        Hub().tutorialManager->openVisualStages();
}

std::optional<Rect> TutorialSequence::HighlightedArea() const
{
    // The corners start crossed over. If no target is visible they stay so, and the test at the
    // end returns nothing.
    Vec2 low = Input::ScreenSize();
    Vec2 high{0};
    for (const ui::Widget* target : targets) {
        if (!target->IsVisible())
            continue;
        const Rect rect = target->ScreenRect();
        // Grows the box to hold this target and its margin. Targets at x 100 to 150 and 200 to 280
        // give 90 to 290.
        low = glm::min(low, rect.position - margin);
        high = glm::max(high, rect.position + rect.size + margin);
    }
    low = glm::max(low, Vec2(0));
    high = glm::min(high, Input::ScreenSize());
    return high.x > low.x ? std::optional(Rect{low, high - low}) : std::nullopt;
}

void TutorialSequence::Arrange()
{
    const std::optional<Rect> area = HighlightedArea();
    maskButton.SetActive(area.has_value());
    tutorialSeries.spotlight.Aim(area.value_or(Rect{}), maskButton.alpha);
    characterWidget.position.y = restingHeight;
    if (!area)
        return;

    // Widget positions count upwards and the area counts downwards, hence the minus.
    maskButton.position = {area->position.x, -area->position.y};
    maskButton.SetSize(area->size);
    const float foot = layoutHeight - area->position.y - area->size.y;
    // `foot` is the gap under the area. With a foot of 200, a resting height of 40 and a guide 180
    // high, 200 is less than 278, so she moves above. For an area 100 high she then stands at 358.
    const bool inTheWay = foot < restingHeight + characterWidget.Size().y + clearance;
    maskButton.Get("PointerAbove").SetActive(inTheWay);
    maskButton.Get("PointerBelow").SetActive(!inTheWay);
    if (inTheWay)
        characterWidget.position.y = foot + area->size.y + clearance;
}

} // namespace torvask
