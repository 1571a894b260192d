// The now-playing toast: slides in from the left shortly after a song starts, and fades away. It shows only on the
// screens that leave its corner free, so a song that starts elsewhere is announced once the player reaches one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string>

namespace torvask {

class SongToast : public Component {
public:
    void Created() override;
    void Frame() override;

    void Show(std::string songTitle, std::string songArtist);

private:
    void SlideIn();
    void Leave();

    Handle<ui::Widget> twSong;
    Handle<ui::Widget> pivot;
    Handle<ui::Label> title;
    Handle<ui::Label> artist;
    std::string nextTitle;
    std::string nextArtist;
    bool waitingForRoom = false;
    bool standing = false;
    float roomySeconds = 0; ///< for how long the screen has had room for the card
};

/// Whether the toast would cover nothing that matters now. Always, before there is a hub.
bool SongToastHasRoom();

} // namespace torvask
