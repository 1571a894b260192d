#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace torvask {
namespace {

std::deque<AudioClip> clips;

} // namespace

const AudioClip& AudioClip::Open(const std::string& path)
{
    const auto known = std::ranges::find(clips, path, &AudioClip::path);
    return known != clips.end() ? *known : clips.emplace_back(AudioClip{path, SoundFile(path).Format()});
}

const std::deque<AudioClip>& AudioClip::Opened()
{
    return clips;
}

} // namespace torvask
