#include "cinematics/HallOfFame.h"

#include "cinematics/CutsceneController.h"
#include "cinematics/Story.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "shell/audio/SoundSFX.h"
#include "shell/hub/GameManager.h"
#include "shell/hub/ScreenRegistry.h"
#include "shell/panels/PanelManager.h"

namespace torvask {

namespace {

const std::string& Localized(const LocalizedString& text)
{
    return ui::Ui::Language() == "id" ? text.indonesia : text.english;
}

} // namespace

void HallOfFame::Created()
{
    GameManager& hub = Hub();
    screen = ui::Load("story/hall_of_fame", *hub.panel->twProfile);
    screen->OnClick("CloseProfile", [&hub] { hub.Transition(MenuState::Menu); });
    hub.screens.Add(Screen{.state = MenuState::Profile, .panels = {"twProfile"}});
    // The main menu's door to the profile.
    if (auto* door = dynamic_cast<ui::Button*>(hub.panel->twMenu->Find("Profile")))
        door->onClick = [this, &hub] {
            Refresh();
            hub.Transition(MenuState::Profile);
        };
}

void HallOfFame::Refresh()
{
    ui::Widget& list = screen->Get("Chapters");
    list.DestroyClones();
    const auto& chapters = Story::Chapters();
    int told = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const StoryChapter& chapter = chapters[i];
        const bool seen = Story::Seen(chapter.id);
        told += seen ? 1 : 0;
        auto& card = dynamic_cast<ui::Button&>(list.Get("WatchChapter").Clone());
        card.Get<ui::Label>("Number/Label").SetNumber(static_cast<long long>(i + 1));
        card.Get<ui::Label>("ChapterTitle").SetText(seen ? Localized(chapter.title) : "? ? ?");
        auto& thumb = card.Get<ui::Sprite>("Thumb");
        thumb.SetImage(chapter.thumbnail);
        thumb.color = ui::Paint(seen ? Color(1) : Color(0.16f, 0.14f, 0.3f, 1));
        card.Get<ui::Sprite>("Icon").SetImage(seen ? "icons/play" : "icons/lock");
        card.Get("Again").SetActive(seen);
        card.Get("Untold").SetActive(!seen);
        card.enabled = seen;
        card.onClick = [&chapter] {
            SoundSFX::PlaySFXButton();
            Story::Play(chapter);
        };
    }
    screen->Get<ui::Label>("Driver/GamerTag")
        .SetText(CutsceneController::playerName().empty() ? std::string("Player") : CutsceneController::playerName());
    screen->Get<ui::Label>("Driver/Told").Fill(told, chapters.size());
}

} // namespace torvask
