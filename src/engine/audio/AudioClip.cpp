#include "engine/audio/AudioClip.h"

#include "engine/content/Content.h"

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
