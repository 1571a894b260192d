/*
 * Goes through the layouts, models and images and throws at the first that fails. Layouts are
 * parsed in full, while models and images are judged by a few bytes and, for models, the file's
 * size.
 */
#include "engine/content/ContentCheck.h"

#include "engine/content/Content.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace torvask {
namespace {

constexpr std::streamoff sampleLength = 12;

std::string Sample(const std::string& path, std::ios::seekdir from)
{
    std::ifstream file(Content::FullPath(path), std::ios::binary);
    std::string bytes(sampleLength, '\0');
    // In a file shorter than the sample, the bytes that could not be read stay zero, so the
    // comparisons fail without a separate error path.
    file.seekg(from == std::ios::end ? -sampleLength : 0, from).read(bytes.data(), sampleLength);
    return bytes;
}

bool IsWholeModel(const std::string& path)
{
    const std::string header = Sample(path, std::ios::beg); // the magic, the version and the file's length
    std::uint32_t length = 0;
    std::memcpy(&length, header.data() + 8, sizeof length);
    return header.starts_with("glTF") && length == std::filesystem::file_size(Content::FullPath(path));
}

bool IsWholeImage(const std::string& path)
{
    // A PNG closes with a 12-byte chunk: four bytes of length, the name IEND, then four of
    // checksum, so the name starts at 4.
    return Sample(path, std::ios::beg).starts_with("\x89PNG") && Sample(path, std::ios::end).substr(4, 4) == "IEND";
}

void CheckAll(std::string_view folder, std::string_view extension, bool (*isWhole)(const std::string&))
{
    for (const std::string& path : Content::List(folder, extension))
        if (!isWhole(path))
            throw ContentError(path + ": is cut short, or is not a " + std::string(extension) + " file");
}

} // namespace

void Content::CheckFiles()
{
    // Parsing is the whole check here, as the constructor throws on bad syntax; keys are not
    // judged.
    for (const std::string& layout : List("layouts", ".json"))
        const ContentFile parsed(layout);
    CheckAll("models", ".glb", IsWholeModel);
    CheckAll("images", ".png", IsWholeImage);
}

} // namespace torvask
