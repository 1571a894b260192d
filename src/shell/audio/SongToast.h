// The now-playing toast: slides in from the left shortly after a song starts, and fades away.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string>

namespace torvask {

class SongToast : public Component {
public:
    void Created() override;

    void Show(std::string songTitle, std::string songArtist);

private:
    void SlideIn();

    Handle<ui::Widget> twSong;
    Handle<ui::Widget> pivot;
    Handle<ui::Label> title;
    Handle<ui::Label> artist;
    std::string nextTitle;
    std::string nextArtist;
};

} // namespace torvask
