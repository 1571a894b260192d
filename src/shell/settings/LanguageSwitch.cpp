/*
 * Lets the player step through the offered languages, with the platform's store as the one place
 * that holds the choice. Each step works out the current position from the store, writes the new
 * name back, and then has the interface reload its language from there.
 */
#include "shell/settings/LanguageSwitch.h"

#include "data/EnumNames.h"
#include "engine/ui/Widgets.h"
#include "platform/Localization.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {
namespace {

struct Language {
    AvailableLanguages member;
    std::string_view code;
};

constexpr std::array<Language, 2> languages{
    {{AvailableLanguages::English, "en"}, {AvailableLanguages::Indonesian, "id"}}};

/// One that is not offered counts as English.
std::size_t CurrentIndex()
{
    const std::string current = Localization::CurrentLanguage(Platform::Get().store);
    for (std::size_t index = 0; index < languages.size(); ++index)
        if (NameOf(languages[index].member) == current)
            return index;
    return 0;
}

} // namespace

void ApplyStoredLanguage()
{
    ui::Ui::SetLanguage(languages[CurrentIndex()].code);
}

LanguageSwitch::LanguageSwitch(const ui::Widget& screen, std::function<void()> switched)
    : languageLabel(screen.Get<ui::Label>("LanguageLabel")), onSwitched(std::move(switched))
{
    // The callbacks hold `this`, so the switch must stay at its address while the buttons can be
    // clicked.
    screen.OnClick("NextLanguage", [this] { Next(); });
    screen.OnClick("PreviousLanguage", [this] { Previous(); });
    languageLabel.SetText(NameOf(languages[CurrentIndex()].member));
}

void LanguageSwitch::Step(int direction)
{
    // Adding the size first keeps the sum from going below zero. Previous from English: 2 - 1 + 0
    // = 1, Indonesian. Next from Indonesian: 2 + 1 + 1 = 4, and 4 % 2 = 0, English.
    const auto index = static_cast<std::size_t>(std::ssize(languages) + direction) + CurrentIndex();
    const std::string_view name = NameOf(languages[index % languages.size()].member);
    AnalyticEventManager::SendLogEvent2(fmt::format("Language : {}", name));
    // Must come before ApplyStoredLanguage, which reads the store.
    Localization::SetCurrentLanguage(Platform::Get().store, name);
    ApplyStoredLanguage();
    languageLabel.SetText(name);
    onSwitched();
    SoundSFX::PlayNavSFX();
}

} // namespace torvask
