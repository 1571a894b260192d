// Apart from the rest of Content.h, because it alone is compiled with the checkout's path.
#include "engine/content/Content.h"

#include <cstdlib>

namespace torvask {

std::string Content::FullPath(std::string_view path)
{
    const char* chosen = std::getenv("TORVASK_CONTENT");
    return std::string(chosen ? chosen : TORVASK_CONTENT_DIR).append("/").append(path);
}

} // namespace torvask
