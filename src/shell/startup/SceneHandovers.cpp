/*
 * Hands over to another scene, either after a delay that is tied to the component or when called.
 */
#include "shell/startup/SceneHandovers.h"

#include "engine/scene/Scenes.h"
#include "hub/GameManager.h"
#include "hub/LoadingScene.h"
#include "shell/startup/LoadingScreenHandler.h"
#include "shell/startup/StartupManager.h"

namespace torvask {

void SplashScreen::Start()
{
    Routines::After(2, [] { Scenes::Load(StartupManager::scene); }, {.owner = this});
}

void SplashScreenHandler::Start()
{
    Routines::After(static_cast<float>(waitTime), LoadingScreenHandler::LoadHome, {.owner = this});
}

void NextSceneLoader::LoadToNextScene() const
{
    // The loading scene goes on to the name set here, so it must be set before the change.
    LoadingScene::SetNext(NextScene);
    Hub().ChangeScene();
}

} // namespace torvask
