/*
 * Stages a film under an object of its own and shows it through a texture shared between the
 * panel's picture and the staged film. Created loads the panel hidden, Play stages the film and
 * silences the game, Frame moves the progress bar and starts a due title, and Close undoes what
 * Play set up. The director handle is the state they share: a film counts as playing while it is
 * set, and Play refuses a second one until Close has emptied it.
 */
#include "cinematics/showreel/FilmScreen.h"

#include "cinematics/showreel/Showcases.h"
#include "cinematics/showreel/Showreel.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/ScreenRegistry.h"
#include "platform/Platform.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

// Far below every scene and the advert's street, beyond the far plane of their cameras.
constexpr float stageDepth = -9000;

const std::string& Localized(const LocalizedString& text)
{
    // Any language other than "id" falls back to English.
    return ui::Ui::Language() == "id" ? text.indonesia : text.english;
}

} // namespace

FilmScreen::FilmScreen() : picture(std::make_shared<Texture>(1280, 720)) {}

void FilmScreen::Created()
{
    GameManager& hub = Hub();
    ui::Widget& panel = hub.panel->Panel("twFilm");
    root = ui::Load("story/film", panel);
    root->Get<ui::Sprite>("Picture").SetTexture(picture);
    root->OnClick("CloseFilm", [this] {
        SoundSFX::PlayCancelSFXButton();
        Close();
    });
    root->SetActive(false);
    // Play pauses the listener to silence the game, and without this the film's own music would be
    // silenced with it.
    music.ignoreListenerPause = true;
    hub.screens.Add(Pane{.panel = "twFilm", .close = [this] {
                             if (!IsPlaying())
                                 return false;
                             Close();
                             return true;
                         }});
}

// The developer options add the effects' showpieces: the settings' debug switch in a developer's build, or the
// store's "developerOptions" set to 1.
bool FilmScreen::DeveloperOptions()
{
    return Hub().debugMode || Platform::Get().store.GetInt(developerKey, 0) == 1;
}

void FilmScreen::ListTrailers()
{
    ui::Widget* list = Hub().panel->twSettings ? Hub().panel->twSettings->Find("Trailers") : nullptr;
    if (!list || !list->Find("WatchTrailer"))
        return;
    // Recorded only once the list has been found. Until then the optional stays empty, which
    // differs from both true and false, so Frame tries again on each frame the settings are open.
    listedForDeveloper = DeveloperOptions();
    // The buttons of an earlier listing go first, or each rebuild would add the films a second
    // time.
    list->DestroyClones();
    for (const FilmInfo& film : Films()) {
        if (film.developer && !*listedForDeveloper)
            continue;
        auto& button = dynamic_cast<ui::Button&>(list->Get("WatchTrailer").Clone());
        button.Get<ui::Label>("Content/Label").SetText(Localized(film.title));
        button.onClick = [this, id = film.id] {
            SoundSFX::PlaySFXButton();
            Play(id);
        };
    }
}

void FilmScreen::Frame()
{
    if (!root)
        return;
    // Looked at while nothing plays, so that it costs nothing during a film.
    if (!director && Hub().MState == MenuState::Settings && listedForDeveloper != DeveloperOptions())
        ListTrailers();
    if (!director)
        return;
    if (titleDue && title && director->Seconds() >= director->info.titleAt) {
        // Cleared so that the title animation starts once, not on every frame after its time.
        titleDue = false;
        title->PlayTitleAnimation();
    }
    const float length = director->info.length;
    root->Get<ui::Slider>("Progress").SetValue(std::min(director->Seconds() / length, 1.0f));
    // Kept last, as Close empties the director that the lines above read.
    if (director->Finished())
        Close();
}

void FilmScreen::Play(std::string_view id)
{
    const FilmInfo* film = FindFilm(id);
    if (IsPlaying() || !film)
        return;
    Object& stage = GetObject().CreateChild("Film");
    stage.SetLocalPosition({0, stageDepth, 0});
    holder = stage;
    director = StageShowreel(stage, id, picture, true);

    root->SetActive(true);
    root->Get<ui::Label>("FilmTitle").SetText(Localized(film->title));
    const bool trailer = film->kind == FilmKind::Showreel;
    root->Get<ui::Label>("Kind/Label")
        .SetText(trailer                      ? "Trailer"
                 : ui::Ui::Language() == "id" ? "Pameran"
                                              : "Showcase");
    auto& logo = root->Get<ui::Sprite>("Logo");
    logo.SetActive(film->kind == FilmKind::TitleShowcase);
    if (film->kind == FilmKind::TitleShowcase) {
        // The logo is reused from film to film, so it is reset here and stays invisible until its
        // entrance plays.
        logo.alpha = 0;
        logo.scale = Vec2(1);
        auto& entrance = stage.Add<TitleAnimation>(logo);
        entrance.realTime = true;
        title = entrance;
        titleDue = true;
    }

    // The game falls silent under the film, which has music of its own.
    listenerWasPaused = Audio::IsListenerPaused();
    // The state saved just above is what Close puts back, so a listener already paused before the
    // film stays paused after it.
    Audio::SetListenerPaused(true);
    if (film->music)
        music.Play(*film->music);
}

void FilmScreen::Close()
{
    if (holder)
        holder->Destroy();
    // Emptied here so that IsPlaying answers false from now on and Frame stops reading the film.
    holder = nullptr;
    director = nullptr;
    title = nullptr;
    music.Stop();
    Audio::SetListenerPaused(listenerWasPaused);
    root->Get<ui::Sprite>("Logo").SetActive(false);
    root->SetActive(false);
}

std::string FilmScreen::Playing() const
{
    return director ? director->info.id : std::string();
}

} // namespace torvask
