// The music screen over the main menu: the switch to the player's own songs, the folder button, the song that plays
// with next and previous, and the playlist (the player's songs, or the built-in ones) with the song that plays lit.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

struct AudioData;

class PlaylistManager : public Component {
public:
    bool isOpen = false;

    void Open();
    void Close();
    /// The rows, and the one that plays lit.
    void Init();
    void RefreshPlaylist();

    void Created() override;
    void Frame() override;

private:
    void OnRow(int index);

    ui::Widget* root = nullptr;
    ui::Widget* blank = nullptr;
    std::vector<ui::Widget*> rows;
    std::vector<AudioData> shown;
    int lit = -2;
};

} // namespace torvask
