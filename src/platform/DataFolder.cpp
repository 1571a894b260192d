/*
 * Works out where the player's data goes, creates that folder together with its cache, and holds
 * an exclusive flock on a file inside it for as long as the object lives.
 */
#include "platform/DataFolder.h"

#include "platform/Store.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace torvask {

std::string DataFolder::Default()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. Without HOME the folder
    // falls under the working directory.
    const std::string base = data && *data == '/' ? data : fmt::format("{}/.local/share", home ? home : ".");
    return base + "/harlune-torvask";
}

DataFolder::DataFolder(const std::string& folder) : path(std::filesystem::absolute(folder))
{
    std::error_code error;
    std::filesystem::create_directories(Cache(), error);
    lock = error ? -1 : open(File("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        const int errorNumber = error ? error.value() : errno;
        throw StoreError(StoreError::CauseOf(errorNumber), path,
                         fmt::format("The data folder {} cannot be written: {}", path, std::strerror(errorNumber)));
    }
    // The kernel drops the lock with the process, however that ends.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        close(lock);
        throw StoreError(StoreError::Cause::InUse, path, fmt::format("Harlune Torvask is already running on {}", path));
    }
}

DataFolder::~DataFolder()
{
    close(lock);
}

} // namespace torvask
