// Reading sound files (Ogg, MP3, WAV) and writing WAV files.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace torvask {

struct SoundFormat {
    int rate = 0;     // frames a second
    int channels = 0; ///< 1 or 2
    std::int64_t frames = 0;
};

class SoundFile {
public:
    /// Throws, naming the file, when it is missing or holds no mono or stereo sound.
    explicit SoundFile(const std::string& path);
    ~SoundFile();

    const SoundFormat& Format() const { return format; }
    /// The title and artist that the file names itself (Vorbis comments, ID3, RIFF INFO); empty when it names none.
    std::string Title() const;
    std::string Artist() const;
    void Seek(std::int64_t frame);
    /// Fills `samples` with interleaved frames and returns the part filled, which is shorter at the end of the file.
    std::span<float> Read(std::span<float> samples);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
    SoundFormat format;
};

// Writes interleaved samples as a 16-bit WAV file. Throws, naming the file, when it cannot be written.
void WriteWav(const std::string& path, std::span<const float> samples, int rate, int channels);

} // namespace torvask
