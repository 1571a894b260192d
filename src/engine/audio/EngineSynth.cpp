/*
 * Turns engine speed and the gas pedal into volumes and pitches for a set of looping sources.
 * Update first smooths the inputs into speed, load and boost, then mixes every loop from these;
 * while the engine layer is paused the smoothing is skipped and the last values stand. Loops reach
 * their sources through Drive alone, whereas the blow-off is a one-shot, fired when the load drops
 * under high boost.
 */
#include "engine/audio/EngineSynth.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <cmath>

namespace torvask {
namespace {

// Time constants, in seconds.
constexpr float flywheelLag = 0.09f;
constexpr float throttleLag = 0.07f;
constexpr float spoolLag = 0.7f;

constexpr float overrunRpm = 70; // asked for this much less than it runs at, the engine is being held back
constexpr float blowOffBoost = 0.45f;
constexpr float blowOffGain = 3; // over the whistle
constexpr float limiterShare = 0.95f;
constexpr double limiterCutsPerSecond = 11;

// Gives the same result at any frame rate: towards a fixed target, about 63% of the distance is
// covered after `lag` seconds, in one step or in many, and it never overshoots.
float Approach(float value, float target, float lag, float seconds)
{
    return value + (target - value) * (1 - std::exp(-seconds / lag));
}

} // namespace

void Read(const ContentNode& node, EngineLoop& loop)
{
    node.Required("clip", loop.clip);
    node.Required("rpm", loop.rpm);
    node.Required("gain", loop.gain);
    // Drive divides by this speed to get the pitch.
    if (loop.rpm <= 0)
        node["rpm"].Fail("must be above 0");
}

void Read(const ContentNode& node, EngineVoice& voice)
{
    node.Required("low", voice.onLoad[0]);
    node.Required("mid", voice.onLoad[1]);
    node.Required("high", voice.onLoad[2]);
    node.Required("coasting", voice.coasting);
    node.Optional("turbo", voice.turbo);
    node.Optional("blowOff", voice.blowOff);
    node.Optional("supercharger", voice.supercharger);
    node.Required("idleRpm", voice.idleRpm);
    node.Required("maxRpm", voice.maxRpm);
    // MixEngine fades between neighbouring speeds, and equal ones would leave no range to fade
    // over.
    if (voice.onLoad[0].rpm >= voice.onLoad[1].rpm || voice.onLoad[1].rpm >= voice.onLoad[2].rpm)
        node.Fail("the rpm must rise from low to high");
}

EngineSynth::EngineSynth(const EngineVoice& engineVoice) : voice(engineVoice), smoothRpm(engineVoice.idleRpm) {}

void EngineSynth::Update(float seconds)
{
    if (!engine.paused)
        FollowInputs(seconds);
    MixEngine();
    Drive(turboSource, voice.turbo, turbo, boost * boost);
    Drive(superchargerSource, voice.supercharger, supercharger, (0.4f + 0.6f * load) * InverseLerp(0, 6000, smoothRpm));

    blowOffSource.bus = AudioBus::Car;
    blowOffSource.attenuation = attenuation;
    blowOffSource.pan = pan;
    blowOffSource.SetPaused(turbo.paused);
    // Load falls ten times faster than boost, so letting go of the gas gets here while boost is
    // still high. Clearing boost keeps the next frame from firing again, and cuts the whistle even
    // when there is no blow-off clip.
    if (load < 0.3f && boost > blowOffBoost) {
        if (voice.blowOff)
            blowOffSource.PlayOneShot(*voice.blowOff, blowOffGain * boost * turbo.masterVolume * voice.turbo.gain);
        boost = 0;
    }
}

void EngineSynth::FollowInputs(float seconds)
{
    clock += seconds;
    // The upper bound is never below idle, because std::clamp needs its bounds in order.
    const float wanted = std::clamp(reversing ? rpm / 2 : rpm, voice.idleRpm, std::max(voice.idleRpm, voice.maxRpm));
    // Above 95% of the maximum speed the pull is cut for the second half of each cycle, about 45
    // ms, eleven times a second.
    const bool cut =
        rpmLimiter && wanted > voice.maxRpm * limiterShare && std::fmod(clock * limiterCutsPerSecond, 1) > 0.5;
    // Compared before smoothRpm moves. Running at 5000 and asked for 4900, the engine counts as
    // coasting even with the pedal down.
    const bool pulling = gasPedalPressed && !cut && wanted > smoothRpm - overrunRpm;
    smoothRpm = Approach(smoothRpm, wanted, flywheelLag, seconds);
    load = Approach(load, pulling ? 1 : 0, throttleLag, seconds);
    // Last of the three, since it builds on the load and speed just computed.
    boost = Approach(boost, load * InverseLerp(voice.onLoad[0].rpm, voice.onLoad[2].rpm, smoothRpm), spoolLag, seconds);
    // No road is smooth: without this a car at its top speed would hold one note like an organ.
    waver = static_cast<float>(1 + 0.009 * std::sin(clock * 1.1) + 0.005 * std::sin(clock * 3.7) +
                               0.003 * std::sin(clock * 12.3));
}

void EngineSynth::MixEngine()
{
    const auto& loops = voice.onLoad;
    const float pastLow = InverseLerp(loops[0].rpm, loops[1].rpm, smoothRpm);
    const float pastMid = InverseLerp(loops[1].rpm, loops[2].rpm, smoothRpm);
    // They add up to 1: pastLow 1 and pastMid 0.25 give 0, 0.75 and 0.25. Scaled by load, they
    // leave 1 - load for the coasting loop.
    const std::array shares{1 - pastLow, pastLow - pastMid, pastMid};
    // Shares of power, hence the roots: the loudness holds through a cross-fade.
    for (std::size_t i = 0; i < loops.size(); ++i)
        Drive(onLoadSources[i], loops[i], engine, std::sqrt(shares[i] * load));
    Drive(coastingSource, voice.coasting, engine, std::sqrt(1 - load));
}

void EngineSynth::Drive(AudioSource& source, const EngineLoop& loop, const Layer& layer, float level) const
{
    if (!loop.clip)
        return;
    // Played once and then left looping, even at zero volume, so a loop that fades back in does
    // not restart. Play clears the pause, so SetPaused must come after it.
    if (!source.Clip())
        source.Play(*loop.clip);
    source.bus = AudioBus::Car;
    source.loop = true;
    source.volume = level * loop.gain * layer.masterVolume;
    // A loop made for 3000 rpm plays at pitch 1.5 when the engine runs at 4500, before the waver.
    source.pitch = smoothRpm * waver / loop.rpm;
    source.attenuation = attenuation;
    source.pan = pan;
    source.reverb = reverb;
    source.SetPaused(layer.paused);
}

} // namespace torvask
