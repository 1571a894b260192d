// Runs every AudioSource on the real-time clock, and makes them heard: on the sound device, or in a recording.
#pragma once

#include "engine/core/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace torvask {

class AudioOutput;

class AudioSystem : public System {
public:
    enum class Output {
        Device, ///< falls back to Silent when there is no sound device
        Silent, ///< keeps time only, and can record
    };

    explicit AudioSystem(Output wanted = Output::Silent);
    ~AudioSystem() override;

    /// Mixes the frames from here on into memory. Throws when the game is playing on a device.
    void StartRecording();
    /// The interleaved stereo samples, at 48 kHz, since StartRecording.
    std::vector<float> StopRecording();
    /// Stops, and writes a 16-bit WAV file. Throws when the file cannot be written.
    void SaveRecording(const std::string& path);

    void EndFrame() override;

private:
    void SubmitSources();
    void RecordFrame();

    std::unique_ptr<AudioOutput> output;
    bool recording = false;
    std::vector<float> recorded;
};

} // namespace torvask
