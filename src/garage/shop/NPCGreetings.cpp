#include "garage/shop/NPCGreetings.h"

#include "engine/core/Random.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"

namespace torvask {

namespace {

const Tuning<std::vector<LocalizedString>> greetings("data/garage/greetings.json");

constexpr float textSpeed = 0.05f;

/// Blanks, and the later bytes of a character, appear together with what is next to them.
bool EndsMidway(std::string_view text, std::size_t length)
{
    return length < text.size() && (text[length - 1] == ' ' || (text[length] & 0xC0) == 0x80);
}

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
    label.SetText("");
    co_await Seconds(2);
    // The guide's dialog would hide it: it waits for that to close, so that the whole greeting is seen.
    co_await Until([] { return !Hub().tutorials.running(); });

    ShowBubble(true);
    const int pick = Random::Range(0, static_cast<int>(greetings->size()));
    const std::string_view text = InPlayerLanguage(greetings->at(static_cast<std::size_t>(pick)));
    for (std::size_t length = 1; length <= text.size(); ++length) {
        if (EndsMidway(text, length))
            continue;
        label.SetText(text.substr(0, length));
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
