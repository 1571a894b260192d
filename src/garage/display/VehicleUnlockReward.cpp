/*
 * Builds a stage far below its own object when a reward is first shown, and films it into a
 * texture. The Show methods go through Present, which switches the stage on and creates a model
 * only when none is there. ShowCarReward removes the old model first, while the kit and livery
 * calls dress the one on the pivot. Frame turns the pivot until EndReward destroys the model and
 * switches the stage off.
 */
#include "garage/display/VehicleUnlockReward.h"

#include "cars/CarModel.h"
#include "data/Catalogue.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/StageCamera.h"
#include "engine/scene/Object.h"
#include "garage/display/CarVisualKitMenu.h"

namespace torvask {

namespace {

struct Showcase {
    Vec3 eye;
    Vec3 lookAt;
    float fieldOfView = 0;
    float startYaw = 0;
    float degreesPerSecond = 0;
};

void Read(const ContentNode& node, Showcase& showcase)
{
    node.Required("eye", showcase.eye);
    node.Required("lookAt", showcase.lookAt);
    node.Required("fieldOfView", showcase.fieldOfView);
    node.Required("startYaw", showcase.startYaw);
    node.Required("degreesPerSecond", showcase.degreesPerSecond);
}

const Tuning<Showcase> showcase("data/garage/showcase.json");

// Its own layer keeps the scene out of the picture, and the depth keeps the stage out of the scene's cameras.
constexpr int showcaseLayer = 30;
constexpr float stageDepth = -3000;

} // namespace

VehicleUnlockReward::VehicleUnlockReward() : picture(std::make_shared<Texture>(1024, 576)) {}

void VehicleUnlockReward::BuildStage()
{
    stage = GetObject().CreateChild("Showcase");
    stage->SetLocalPosition({0, stageDepth, 0});
    pivot = SpawnModel("models/garage/pedestal.glb", stage).Require("pivot");
    stage->SetLayerOfTree(showcaseLayer);

    AddStageCamera(*stage, {showcase->eye, showcase->lookAt, showcase->fieldOfView}, picture, showcaseLayer, 60,
                   "garage");
}

bool VehicleUnlockReward::Present(std::string_view carId)
{
    if (carId.empty())
        return false;
    if (!stage)
        BuildStage();
    stage->SetActive(true);
    const CarObjStat* car = Catalogue::Get().FindCar(carId);
    // A model on show is kept, so a kit or livery call neither rebuilds it nor resets the turn to
    // startYaw.
    if (car && !go) {
        pivot->SetLocalRotation(Euler(0, showcase->startYaw, 0));
        go = CarVisualKitMenu::Create(*pivot, *car);
        go->Model().headlightPool->SetEnabled(false);
    }
    return car != nullptr;
}

void VehicleUnlockReward::ShowCarReward(std::string_view carId)
{
    // Present returns at once for an empty id, so removing the model then would leave the pedestal
    // bare.
    if (!carId.empty())
        RemoveModel();
    Present(carId);
}

void VehicleUnlockReward::ShowVisualKitReward(std::string_view carId, int kitIndex)
{
    if (Present(carId))
        go->CommenceVisualTier(kitIndex);
}

void VehicleUnlockReward::ShowLiveryReward(std::string_view carId, int kitIndex, int liveryPos)
{
    if (Present(carId))
        go->CommenceVisualTierLivery(kitIndex, liveryPos);
}

void VehicleUnlockReward::EndReward()
{
    RemoveModel();
    if (stage)
        stage->SetActive(false);
}

void VehicleUnlockReward::RemoveModel()
{
    // go is cleared before the object is destroyed, so a repeated call finds null and does
    // nothing.
    if (const CarVisualKitMenu* shown = std::exchange(go, nullptr))
        shown->GetObject().Destroy();
}

void VehicleUnlockReward::Frame()
{
    // At 30 degrees per second, a frame of 0.5 real seconds adds 15. Normalising stops rounding
    // errors from building up in the quaternion.
    if (go)
        pivot->SetLocalRotation(
            glm::normalize(pivot->LocalRotation() * Euler(0, showcase->degreesPerSecond * Time::RealDelta(), 0)));
}

} // namespace torvask
