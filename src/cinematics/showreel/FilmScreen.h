// Plays one of the game's films over whatever screen is open, full screen, with its own music, until it ends or the
// player closes it. The credits page lists the films as trailers to watch, and the developer options the effects.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

namespace torvask {

class ShowreelDirector;
class TitleAnimation;

class FilmScreen : public Component {
public:
    static constexpr const char* developerKey = "developerOptions";

    FilmScreen();
    static bool DeveloperOptions();

    void Created() override;
    void Frame() override;

    /// Ignored while a film plays.
    void Play(std::string_view id);
    void Close();
    bool IsPlaying() const { return static_cast<bool>(director); }
    /// The film that plays, or empty.
    std::string Playing() const;

private:
    void ListTrailers();

    TexturePtr picture;
    Handle<ui::Widget> root;
    Handle<Object> holder;
    Handle<ShowreelDirector> director;
    Handle<TitleAnimation> title;
    bool titleDue = false;
    AudioSource music{AudioBus::BGM};
    bool listenerWasPaused = false;
    /// The developer options as the list was last made, or empty before it was.
    std::optional<bool> listedForDeveloper;
};

} // namespace torvask
