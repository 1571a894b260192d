#include "engine/audio/AudioClip.h"

#include "engine/content/Content.h"

#include <algorithm>

namespace torvask {
namespace {

std::deque<AudioClip> clips;

} // namespace

const AudioClip& AudioClip::Open(const std::string& path)
{
    if (const auto known = std::ranges::find(clips, path, &AudioClip::path); known != clips.end())
        return *known;
    // Read before the clip is built: g++ 12 destroys a half-built aggregate's members wrongly when one throws.
    const SoundFormat format = SoundFile(path).Format();
    return clips.emplace_back(AudioClip{path, format});
}

const std::deque<AudioClip>& AudioClip::Opened()
{
    return clips;
}

void Read(const ContentNode& node, const AudioClip*& clip)
{
    const std::string path = Content::FullPath(node.AsFile());
    try {
        clip = &AudioClip::Open(path);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

} // namespace torvask
