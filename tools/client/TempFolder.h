// An empty folder that lasts as long as the test or tool that made it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace torvask {

/// Empty when there is no such file.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "torvask-XXXXXX")
    {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot create " + path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

} // namespace torvask
