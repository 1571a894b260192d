/*
 * Wraps libsndfile to read sound files as floats and to write 16-bit WAV files. The constructor
 * opens and checks the file, and later calls share that one handle, whose place Seek sets and Read
 * moves on. Failing to open or write throws, with the path in front of the library's own message.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.hh>

#include <stdexcept>

namespace torvask {

// A type of its own, so that the header can declare it without including the library.
struct SoundFile::Decoder : SndfileHandle {
    using SndfileHandle::SndfileHandle;
};

SoundFile::SoundFile(const std::string& path) : decoder(std::make_unique<Decoder>(path))
{
    if (decoder->error() != SF_ERR_NO_ERROR)
        throw std::runtime_error(path + ": cannot read the sound: " + decoder->strError());
    format = {decoder->samplerate(), decoder->channels(), decoder->frames()};
    // The length of a file that was cut short reads as the largest count there is.
    if (format.frames <= 0 || format.frames == SF_COUNT_MAX)
        throw std::runtime_error(path + ": the sound is empty or cut short");
    if (format.channels > 2)
        throw std::runtime_error(path + ": a sound must be mono or stereo");
}

// Defined here because unique_ptr needs the complete Decoder to delete it.
SoundFile::~SoundFile() = default;

std::string SoundFile::Title() const
{
    const char* text = decoder->getString(SF_STR_TITLE);
    return text ? text : "";
}

std::string SoundFile::Artist() const
{
    const char* text = decoder->getString(SF_STR_ARTIST);
    return text ? text : "";
}

void SoundFile::Seek(std::int64_t frame)
{
    decoder->seek(frame, SEEK_SET);
}

std::span<float> SoundFile::Read(std::span<float> samples)
{
    // The library counts single samples here, not frames, so the span must hold whole frames: 4096
    // floats are 2048 stereo frames.
    return samples.first(static_cast<std::size_t>(decoder->read(samples.data(), std::ssize(samples))));
}

void WriteWav(const std::string& path, std::span<const float> samples, int rate, int channels)
{
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, rate);
    if (file.error() == SF_ERR_NO_ERROR) {
        // Without this, samples beyond -1 to 1 would wrap around in the 16-bit conversion instead
        // of being held at the limit.
        file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
        if (file.write(samples.data(), std::ssize(samples)) == std::ssize(samples))
            return;
    }
    throw std::runtime_error(path + ": cannot write the sound: " + file.strError());
}

} // namespace torvask
