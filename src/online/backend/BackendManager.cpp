#include "online/backend/BackendManager.h"

#include "engine/routines/Routine.h"

namespace torvask {

namespace {

void Answer(BackendManager::Reply reply)
{
    Routines::After(0, std::move(reply), {.time = TimeBase::Real});
}

} // namespace

void BackendManager::Login(bool load)
{
    loggedIn = false;
    Answer([load] {
        loggedIn = true;
        if (load)
            LoadGameDataUser();
    });
}

void BackendManager::LoadGameDataUser()
{
    if (!loggedIn)
        return Login(true);
    cloudSaveisLoaded = false;
    Answer([] { cloudSaveisLoaded = true; });
}

void BackendManager::LoginFacebook(Reply /*onSuccess*/, Reply onError)
{
    Answer(std::move(onError));
}

void BackendManager::LoginGoogle(Reply /*onSuccess*/, Reply onError)
{
    Answer(std::move(onError));
}

} // namespace torvask
