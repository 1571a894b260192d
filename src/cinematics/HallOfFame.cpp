/*
 * Shows the story chapters as cards in the hall-of-fame tab. Frame keeps looking for the tab until
 * the profile's layout has it, loads the strip into it once, and then calls Refresh on each frame
 * where the tab turns from hidden to visible. Refresh throws the old cards away and builds new
 * ones from the chapter list and the seen record, so a card carries nothing over from an earlier
 * opening.
 */
#include "cinematics/HallOfFame.h"

#include "cinematics/Story.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

const std::string& Localized(const LocalizedString& text)
{
    return ui::Ui::Language() == "id" ? text.indonesia : text.english;
}

} // namespace

// The profile's layout is loaded by its own manager, which may come after this one.
void HallOfFame::Frame()
{
    GameManager& hub = Hub();
    if (!tab) {
        ui::Widget* found = hub.panel->twProfile ? hub.panel->twProfile->Find("HallOfFamePanel") : nullptr;
        if (!found)
            return;
        tab = *found;
        strip = ui::Load("story/hall_of_fame", *found);
    }
    const bool open = tab->IsVisible();
    // Only the change counts: refreshing on every open frame would replace the cards while the
    // player is using them.
    if (open && !shown)
        Refresh();
    shown = open;
}

void HallOfFame::Refresh()
{
    if (!strip)
        return;
    ui::Widget& list = strip->Get("Chapters");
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
        card.enabled = seen;
        // Holds the chapter by reference, so the card relies on the chapter list staying in place
        // until the next Refresh.
        card.onClick = [&chapter] {
            SoundSFX::PlaySFXButton();
            Story::Play(chapter);
        };
    }
    strip->Get<ui::Label>("Told").Fill(told, chapters.size());
}

} // namespace torvask
