/*
 * Takes a picture of the screen without the given panels, saves it and offers it to the share
 * sheet. One routine does this in order: hide the panels, wait, request the capture, save a frame
 * later, share, bring the panels back and report the file. The settings that steer saving and
 * sharing are read from content.
 */
#include "ui/services/CameraShot.h"

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Widget.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"
#include "ui/audio/SoundSFX.h"

#include <filesystem>

namespace torvask {
namespace {

void LogShareResult(ShareResult result, const std::string& selectedApp)
{
    // The order must match ShareResult, whose value is the index.
    constexpr std::array names{"Unknown", "Shared", "NotShared"};
    Log::Info("Share result: {}, selected app: {}", names[static_cast<std::size_t>(result)], selectedApp);
}

std::optional<std::string> SaveIn(const std::string& folder, const Screenshot& picture)
{
    std::error_code ignored;
    // An error here is dropped, since a folder that cannot be used makes SavePng fail, and that is
    // logged.
    std::filesystem::create_directories(folder, ignored);
    const std::string file = folder + "/screenshot.png";
    if (picture.SavePng(file))
        return file;
    Log::Warning("The picture could not be written to {}", file);
    return std::nullopt;
}

} // namespace

void Read(const ContentNode& node, ShareSettings& settings)
{
    node.Required("subject", settings.subject);
    node.Required("message", settings.message);
    node.Optional("url", settings.url);
    node.Optional("saveImage", settings.saveImage);
}

void CameraShot::TakeAShot()
{
    // A second routine would bring the panels back into the first one's picture.
    if (!shooting.IsRunning())
        shooting = Routines::Start(Shooting(), {.owner = this, .time = TimeBase::Real});
}

Routine CameraShot::Shooting()
{
    SetPanelAlpha(0);
    co_await Seconds(0.5f);

    const auto picture = std::make_shared<Screenshot>();
    // The callback shares ownership of the picture, so it can still write to it if the routine is
    // gone by then.
    ScreenCapture::Request([picture](const Screenshot& screen) { *picture = screen; });
    co_await NextFrame();

    const std::optional<std::string> file = Save(*picture);
    if (file)
        Platform::Get().share->Share({*file, settings.subject, SharedText(), settings.url}, LogShareResult);
    SoundSFX::PlaySFXButton();
    co_await Seconds(0.3f);

    // The panels come back even when saving failed; onTaken then gets an empty file.
    SetPanelAlpha(1);
    if (onTaken)
        onTaken(file);
}

void CameraShot::SetPanelAlpha(float alpha) const
{
    for (ui::Widget* panel : panels)
        panel->alpha = alpha;
}

std::optional<std::string> CameraShot::Save(const Screenshot& picture) const
{
    const DataFolder& folder = Platform::Get().dataFolder;
    // The copy in the data folder is an extra whose failure is only logged; the cache copy is the
    // one returned and shared.
    if (settings.saveImage)
        SaveIn(folder.Path(), picture);
    return SaveIn(folder.Cache(), picture);
}

} // namespace torvask
