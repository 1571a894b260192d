// The now-playing toast: slides in from the left shortly after a song starts, and fades away. It shows only on the
// screens that leave its corner free, so a song that starts elsewhere is announced once the player reaches one.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <optional>

#include <string>

namespace torvask {

class SongToast : public Component {
public:
    void Created() override;
    void Frame() override;

    void Show(std::string songTitle, std::string songArtist);

private:
    void SlideIn(Vec2 spot);
    void Leave();

    Handle<ui::Widget> twSong;
    Vec2 layoutSpot{};
    Handle<ui::Widget> pivot;
    Handle<ui::Label> title;
    Handle<ui::Label> artist;
    std::string nextTitle;
    std::string nextArtist;
    bool waitingForRoom = false;
    bool standing = false;
    float roomySeconds = 0; ///< for how long the screen has had room for the card
};

/// Where the toast would cover nothing that matters now, or nothing when there is no such place. Before there is a
/// hub, where the layout puts it.
std::optional<Vec2> SongToastSpot(Vec2 layoutSpot);

} // namespace torvask
