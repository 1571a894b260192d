/*
 * Shows one of the car's kits and repaints it. CommenceVisual first settles which kit is shown and
 * then looks up that kit's livery in the catalogue, so the kit number used for the paint has
 * already been brought into range. ToggleMesh and SetMeshVisible hide and show the whole object,
 * whichever kit is chosen.
 */
#include "cars/VisualKitManager.h"

#include "cars/CarModelData.h"
#include "data/Catalogue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

bool TakesPaint(const MaterialPtr& material)
{
    // A livery whose own name held either word would stay on for good, since later paints would
    // pass it over.
    return material->name.find("Albedo") == std::string::npos && material->name.find("albedo") == std::string::npos;
}

} // namespace

void BodyVisual::ToggleVisibility(bool value) const
{
    if (!bodykit)
        return;
    bodykit->SetActive(value);
    // The wheels hang on pivots outside the kit's tree, so hiding the body does not reach them.
    for (Object* wheel : wheels)
        wheel->SetActive(value);
}

void BodyVisual::ChangeLivery(const MaterialPtr& material) const
{
    for (const Object* part : parts)
        if (auto* renderer = part->Get<MeshRenderer>())
            std::ranges::replace_if(renderer->materials, TakesPaint, material);
}

void VisualKitManager::CommenceVisual(std::string_view key, int kitIndex, int livery)
{
    CommenceKitVisual(kitIndex);
    const CarObjStat* car = Catalogue::Get().FindCar(key);
    // For a key that the catalogue lacks, the kit is still shown and keeps its present paint.
    if (!car)
        return;
    const std::vector<Livery>& liveries = car->requirement.LiveriesOf(static_cast<int>(shownKit));
    if (!liveries.empty())
        Shown().ChangeLivery(Material::Named(liveries[EntryOrFirst(liveries, livery)].matLivery));
}

void VisualKitManager::CommenceKitVisual(int tier)
{
    shownKit = EntryOrFirst(body, tier);
    for (std::size_t kit = 0; kit < body.size(); ++kit)
        body[kit].ToggleVisibility(kit == shownKit);
}

void VisualKitManager::ToggleMesh()
{
    visible = !visible;
    GetObject().SetActive(visible);
}

void VisualKitManager::SetMeshVisible()
{
    visible = true;
    GetObject().SetActive(true);
}

} // namespace torvask
