// Hands a file to another app of the player's choice.
#pragma once

#include "platform/BackgroundWork.h"

#include <string>

namespace torvask {

struct ShareRequest {
    std::string file;
    std::string subject;
    std::string text;
    std::string url;
};

enum class ShareResult { Unknown, Shared, NotShared };

class ShareSheet {
public:
    using Completed = std::function<void(ShareResult result, const std::string& selectedApp)>;

    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request, Completed completed) = 0;
};

/// A desktop has no share sheet: the file stays where it is.
class NoShareSheet : public ShareSheet {
public:
    explicit NoShareSheet(BackgroundWork& work) : background(work) {}

    void Share(const ShareRequest&, Completed completed) override
    {
        background.Post([completed] { completed(ShareResult::NotShared, {}); });
    }

private:
    BackgroundWork& background;
};

} // namespace torvask
