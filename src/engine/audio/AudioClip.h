// A sound file and its length. The samples are decoded only by an output that can be heard.
#pragma once

#include "engine/audio/SoundFile.h"

#include <deque>
#include <string>

namespace torvask {

class ContentNode;

struct AudioClip {
    std::string path;
    SoundFormat format;

    double Length() const { return static_cast<double>(format.frames) / format.rate; } // seconds
    /// Songs are decoded as they play; anything shorter is held in memory.
    bool IsStreamed() const { return Length() > 20; }

    /// A clip is opened once and lasts as long as the process. Throws, naming the file, when it cannot be read.
    static const AudioClip& Open(const std::string& path);
    static const std::deque<AudioClip>& Opened();
};

/// Content names a clip by its path under content/. One that is missing or unreadable fails the load.
void Read(const ContentNode& node, const AudioClip*& clip);

} // namespace torvask
