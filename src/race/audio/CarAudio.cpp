/*
 * Builds the sounds of a race car from two content files, one with an engine for each car id and
 * one with the channels that the cars share. AddSounds makes the "SFX" child for either kind of
 * car; the player's car then gets tunnel reverb and is kept in `playerCar`. A rival's
 * HeardFromPlayer reads that handle each frame to set the loudness and side of its engine and
 * channels.
 */
#include "race/audio/CarAudio.h"

#include "engine/content/Content.h"
#include "engine/scene/Object.h"
#include "race/audio/ReverbZoneManager.h"

#include <map>

namespace torvask {
namespace {

struct CarSounds {
    CarSFXClips crash, skid, nitro, brake;
    float rivalLevel = 1;
    float rivalHalfDistance = 1;
};

CarSFXClips ReadChannel(const ContentNode& node, CarSFXType type)
{
    CarSFXClips clips;
    clips.type = type;
    node.Required("level", clips.level);
    if (type == CarSFXType::Crash) {
        node.Required("crashes", clips.crashes);
        // A crash picks one of these clips at random, so an empty list is refused at load and not
        // at the first impact.
        if (clips.crashes.empty())
            node["crashes"].Fail("needs at least one clip");
    } else if (type == CarSFXType::Nitro) {
        node.Required("nosStart", clips.nosStart);
        node.Required("nosOff", clips.nosOff);
    } else {
        node.Required("sfxClip", clips.sfxClip);
    }
    return clips;
}

void Read(const ContentNode& node, CarSounds& sounds)
{
    sounds.crash = ReadChannel(node["crash"], CarSFXType::Crash);
    sounds.skid = ReadChannel(node["skid"], CarSFXType::SkidTire);
    sounds.nitro = ReadChannel(node["nitro"], CarSFXType::Nitro);
    sounds.brake = ReadChannel(node["brake"], CarSFXType::Brake);
    node["rival"].Required("level", sounds.rivalLevel);
    node["rival"].Required("halfDistance", sounds.rivalHalfDistance);
}

struct CarEngineSound {
    EngineVoice voice;
    float rpmMultiplier = 0;
};

struct Engines {
    std::map<std::string, CarEngineSound, std::less<>> byCar;
};

void Read(const ContentNode& node, Engines& engines)
{
    for (const auto& [carId, engine] : node.Members())
        engines.byCar[carId] = {engine.As<EngineVoice>(), engine.Get<float>("rpmMultiplier")};
}

constexpr const char* enginesFile = "data/audio/engines.json";
const Tuning<Engines> engines(enginesFile);
const Tuning<CarSounds> sounds("data/audio/car.json");

Handle<Object> playerCar;

// Fades a rival's sounds with its distance from the player, and puts them on its side.
class HeardFromPlayer : public Component {
public:
    explicit HeardFromPlayer(const CarAudio& rivalAudio) : audio(rivalAudio) {}

    void Frame() override
    {
        // Until the player's car is added, a rival's channels keep the full level and centred pan
        // they started with.
        if (!playerCar)
            return;
        // Distance counts in half distances: with one of 20, a rival 20 away along x gives an
        // offset of length 1, so half the rival level and a pan of 1 / 1.1 = 0.91. At 40 a fifth
        // of the level is left. The added 0.1 keeps the pan finite when the two cars coincide.
        const Vec3 offset = (GetObject().Position() - playerCar->Position()) / sounds->rivalHalfDistance;
        const float attenuation = sounds->rivalLevel / (1 + glm::dot(offset, offset));
        const float pan = offset.x / (glm::length(offset) + 0.1f);
        audio.engineSound->engineSound.attenuation = attenuation;
        audio.engineSound->engineSound.pan = pan;
        for (CarSFXHandler* channel : audio.carSFX->Channels())
            channel->Place(attenuation, pan);
    }

private:
    CarAudio audio;
};

CarAudio AddSounds(Object& car, std::string_view carId)
{
    // The lookup comes before the child is made, so an unknown car id throws and leaves the car
    // unchanged.
    const auto engine = engines->byCar.find(carId);
    if (engine == engines->byCar.end())
        throw ContentError(std::string(enginesFile) + ": no engine for the car \"" + std::string(carId) + '"');

    Object& sfx = car.CreateChild("SFX");
    CarSFXManager& channels = sfx.Add<CarSFXManager>();
    // Each channel keeps a reference to its clips, so they must come from the file-level `sounds`
    // and not from a local copy.
    channels.crash = sfx.Add<CarSFXHandler>(sounds->crash);
    channels.skid = sfx.Add<CarSFXHandler>(sounds->skid);
    channels.nitro = sfx.Add<CarSFXHandler>(sounds->nitro);
    channels.brake = sfx.Add<CarSFXHandler>(sounds->brake);
    return {channels, sfx.Add<EngineSoundAccellerator>(engine->second.voice, engine->second.rpmMultiplier)};
}

} // namespace

CarAudio AddCarAudio(Object& car, std::string_view carId)
{
    const CarAudio audio = AddSounds(car, carId);
    car.Add<ReverbZoneManager>(*audio.engineSound);
    playerCar = car;
    return audio;
}

CarAudio AddRivalAudio(Object& car, std::string_view carId)
{
    const CarAudio audio = AddSounds(car, carId);
    car.Add<HeardFromPlayer>(audio);
    return audio;
}

} // namespace torvask
