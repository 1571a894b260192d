/*
 * Announces a gang's attack on a race point and passes the player's answer to the world map. Init
 * fills the panel at once but shows it after a delay; Close ends the clash whether or not the
 * panel has come up.
 */
#include "worldmap/screens/RacePointClashManager.h"

#include "data/EnumNames.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/career/GangNames.h"
#include "worldmap/view/MapLook.h"

namespace torvask {

void RacePointClashManager::Created()
{
    GameManager& hub = *GameManager::instance;
    screen = &ui::Load("worldmap/clash", *hub.panel->twRaceClash);
    screen->OnClick("ProceedClash", [&hub] { hub.worldMap->ProceedClash(); });
    screen->OnClick("SurrenderClash", [&hub] { hub.worldMap->SurrenderClash(); });
}

void RacePointClashManager::Init(Gangs gang, const RacePoints& target, float delay)
{
    clashOn = true;
    screen->Get("Attacker").accent = MapLook::Get().heightColor(gang);
    screen->Get<ui::Label>("AttackingGang").SetText(AttackerName(gang));
    screen->Get<ui::Sprite>("AttackerLogo").SetImage(GangLogo(gang));
    screen->Get<ui::Label>("Threat").Fill(target.id, NameOf(target.type()));
    const auto open = [this] {
        ShowPanel(true);
        SoundSFX::PlayNotificationSFX();
    };
    // The handle is kept so that Close can cancel an opening still waiting; otherwise the panel
    // would appear after its clash had ended.
    opening = Routines::After(delay, open, {.owner = this, .tag = {}});
}

void RacePointClashManager::Close()
{
    opening.Kill();
    // The flag is cleared as it is read, so a second Close does not bring the stage panel in
    // again.
    if (std::exchange(clashOn, false))
        ShowPanel(false);
}

void RacePointClashManager::ShowPanel(bool show) const
{
    const PanelManager& panels = *GameManager::instance->panel;
    panels.twRaceClash->Play(show);
    panels.twStages->Play(!show);
}

} // namespace torvask
