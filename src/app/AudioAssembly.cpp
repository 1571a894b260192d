#include "app/AudioAssembly.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "shell/audio/SongToast.h"
#include "shell/audio/VolumeLevels.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SFXManager.h"

namespace torvask {
namespace {

/// The record has loaded by the time this is created, and no sound has started yet.
class SavedVolumes : public Component {
public:
    void Created() override { ApplySavedVolumes(Hub().userData->data); }
};

} // namespace

void AddAudio(GameManager& hub)
{
    Object& object = hub.GetObject();
    const User& record = hub.userData->data;

    hub.SFX = object.Add<SFXManager>();
    ui::Ui::Get().onButtonClick = SoundSFX::PlaySFXButton;

    hub.BGM = object.Add<BGMManager>(record);
    hub.BGM->announce = std::bind_front(&SongToast::Show, &object.Add<SongToast>());
    object.Add<SavedVolumes>();
}

} // namespace torvask
