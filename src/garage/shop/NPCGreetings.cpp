#include "garage/shop/NPCGreetings.h"

#include "engine/core/Random.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"

namespace torvask {

namespace {

const Tuning<std::vector<LocalizedString>> greetings("data/garage/greetings.json");

constexpr float textSpeed = 0.05f;

} // namespace

void NPCGreetings::SetGreeting()
{
    Routines::KillOwnedBy(*this);
    Routines::Start(Greeting(), {.owner = this});
}

Routine NPCGreetings::Greeting()
{
    auto& label = bubble.Get<ui::Label>("Greeting");
    ShowBubble(false);
    // Picked, set and its letters' pictures made now, while the screen opens, so that typing it out takes no memory.
    const int pick = Random::Range(0, static_cast<int>(greetings->size()));
    label.SetText(InPlayerLanguage(greetings->at(static_cast<std::size_t>(pick))));
    label.Reveal(0);
    ui::Ui::MakeGlyphs(label);
    co_await Seconds(2);
    // The guide's dialog would hide it: it waits for that to close, so that the whole greeting is seen.
    co_await Until([] { return !Hub().tutorials.running(); });

    ShowBubble(true);
    const std::vector<ui::PlacedCharacter>& characters = label.Lines().characters;
    for (std::size_t shown = 1; shown <= characters.size(); ++shown) {
        // A blank appears together with the letter after it.
        if (shown < characters.size() && characters[shown - 1].character == U' ')
            continue;
        label.Reveal(shown);
        co_await Seconds(textSpeed);
    }
    co_await Seconds(3);
    ShowBubble(false);
}

void NPCGreetings::ShowBubble(bool shown)
{
    bubble.TweenScale(shown ? 1.0f : 0.0f, 0.2f).SetEase(shown ? Ease::OutBack : Ease::InQuad);
}

} // namespace torvask
