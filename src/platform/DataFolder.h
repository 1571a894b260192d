// The folder that holds the player's data, claimed for one running game.
#pragma once

#include <string>

namespace torvask {

class DataFolder {
public:
    /// $XDG_DATA_HOME/harlune-torvask, or its like under ~/.local/share.
    static std::string Default();

    /// Creates it. Throws StoreError when it cannot be written, or another copy of the game is using it.
    explicit DataFolder(const std::string& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// These paths are absolute.
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    /// The game's own, for files that it can do without.
    std::string Cache() const { return File("cache"); }

private:
    std::string path;
    int lock = -1;
};

} // namespace torvask
