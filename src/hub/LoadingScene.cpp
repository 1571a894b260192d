/*
 * Keeps the scene to load next as one string in the platform's store, written by SetNext and read
 * back by Next.
 */
#include "hub/LoadingScene.h"

#include "data/HarluneConstantVariable.h"
#include "platform/Platform.h"

namespace torvask::LoadingScene {

namespace {

// Writer and reader share this key; if they differed, Next would fall back to the home scene.
constexpr const char* nextSceneKey = "nextScene";

} // namespace

void SetNext(std::string_view scene)
{
    Platform::Get().store.SetString(nextSceneKey, scene);
}

std::string Next()
{
    return Platform::Get().store.GetString(nextSceneKey, HarluneConstantVariable::homeScreen);
}

} // namespace torvask::LoadingScene
