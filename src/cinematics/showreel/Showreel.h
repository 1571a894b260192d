// The game's short films: showreels, in which the game's cars drive its streets past cutting cameras, braking,
// boosting and drifting where their zones say, and showcases, which parade a car's kits and liveries or bring on the
// title. Each is written in content/data/showreels and built on a stage of its own, whose cameras draw into a
// picture: the credits page shows them as trailers, and an advert plays one as its clip.
#pragma once

#include "data/LocalizedString.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace torvask {

struct AudioClip;
class ContentNode;
class CameraZoneContainer;

enum class FilmKind { Showreel, LiveryShowcase, TitleShowcase, EffectsShowcase };

/// What one film is, as the credits page lists it.
struct FilmInfo {
    std::string id;
    FilmKind kind = FilmKind::Showreel;
    LocalizedString title;
    /// Seconds.
    float length = 20;
    const AudioClip* music = nullptr;
    /// Moments worth a still, in seconds: the store page's pictures.
    std::vector<float> keyFrames;
    /// Listed only with the developer options on.
    bool developer = false;
    /// A title showcase brings the title on this many seconds in.
    float titleAt = 0;
};

/// Every film, in the credits page's order. Read at launch: a car, a camera or a zone that is not there stops it.
const std::vector<FilmInfo>& Films();
const FilmInfo* FindFilm(std::string_view id);
/// Reads one film as the list does, and throws ContentError with the file and the place for what would not play.
FilmInfo CheckFilm(const ContentNode& node);

/// Runs a staged film's clock; the film ends when its length has passed.
class ShowreelDirector : public Component {
public:
    explicit ShowreelDirector(const FilmInfo& film) : info(film) {}

    const FilmInfo& info;
    bool realTime = false;
    /// Told once, when the length has passed.
    std::function<void()> onFinished;
    Handle<CameraZoneContainer> cameras;

    float Seconds() const { return seconds; }
    bool Finished() const { return seconds >= info.length; }
    void Frame() override;

private:
    float seconds = 0;
    bool told = false;
};

/// Builds film `id` under `holder` (which the caller places out of every other camera's sight) and plays it from its
/// start; its cameras draw into `picture`. On real time it plays on while the game's time stands still, as an advert
/// must. Destroying the returned director's object ends it. Throws ContentError for an unknown id.
ShowreelDirector& StageShowreel(Object& holder, std::string_view id, const TexturePtr& picture, bool realTime);

/// The showreel that the next advert plays: each in turn.
const FilmInfo& NextAdvertShowreel();

} // namespace torvask
