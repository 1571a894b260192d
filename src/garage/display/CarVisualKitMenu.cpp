/*
 * Wraps one car's model for display, building it on first use and passing changes of kit, paint
 * and lock state on to it. The public methods reach the model through Model(), so they work in any
 * order.
 */
#include "garage/display/CarVisualKitMenu.h"

#include "cars/CarModel.h"
#include "cars/LightBlinker.h"
#include "cars/VisualKitManager.h"
#include "data/CarObjStat.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace torvask {

CarVisualKitMenu& CarVisualKitMenu::Create(Object& parent, const CarObjStat& car)
{
    Object& copy = parent.CreateChild(car.carId);
    // The child takes its parent's layer, so that the copy is drawn with the spot it stands in.
    copy.layer = parent.layer;
    return copy.Add<CarVisualKitMenu>(car);
}

CarModel& CarVisualKitMenu::Model()
{
    // The later calls find the handle set and return the same model.
    if (!model)
        model = BuildCar(GetObject(), stat.carId, 0, 0);
    return *model;
}

void CarVisualKitMenu::CommenceVisualTier(int index)
{
    Model().kitManager->CommenceKitVisual(index);
    Blink();
}

void CarVisualKitMenu::CommenceVisualTierLivery(int kitIndex, int liveryPos)
{
    Model().Dress(kitIndex, liveryPos);
    Blink();
}

void CarVisualKitMenu::ToggleCarLocked(bool locked)
{
    VisualKitManager& kits = *Model().kitManager;
    // Unlocking restores the tint and the underglow but not the kit, so the caller must dress the
    // car afterwards.
    if (locked)
        kits.CommenceKitVisual(0);
    const float shade = locked ? 0.5f : 1;
    Model().underglow->SetEnabled(!locked);
    // Only the first kit's body is tinted, which is the kit that a locked car shows.
    for (const Object* part : kits.body.front().parts)
        if (part->name == "body")
            part->Get<MeshRenderer>()->tint = Color(shade, shade, shade, 1);
}

void CarVisualKitMenu::Blink()
{
    // Uses the handle directly, so a caller must have gone through Model() first. The kit is read
    // back from the manager, as the one asked for may have been out of range.
    model->lightBlinker->Blink(static_cast<int>(model->kitManager->ShownKit()));
}

} // namespace torvask
