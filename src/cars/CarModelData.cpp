/*
 * Loads the car models and the dressing values from their content files and hands them out by
 * reference. Each Read overload fills one struct, and the nested lists take the loading from car
 * to kit to livery. Lists that callers pick from must have an entry, because EntryOrFirst answers
 * 0 and CarModelData::Of answers the first car even when there is nothing there, so an empty list
 * is reported as its node is read.
 */
#include "cars/CarModelData.h"

#include "engine/content/Content.h"

namespace torvask {

void Read(const ContentNode& node, LiveryArt& livery)
{
    node.Required("name", livery.name);
    node.Required("material", livery.material);
    node.Required("swatch", livery.swatch);
    node.Required("thumb", livery.thumb);
    if (livery.swatch.empty())
        node.Fail("needs a colour in its swatch");
}

void Read(const ContentNode& node, SpoilerArt& spoiler)
{
    node.Required("lift", spoiler.lift);
    node.Required("steadyAngle", spoiler.steadyAngle);
    node.Required("brakeAngle", spoiler.brakeAngle);
}

void Read(const ContentNode& node, KitArt& kit)
{
    node.Required("name", kit.name);
    kit.model = node["model"].AsFile();
    kit.lodModel = node["lodModel"].AsFile();
    node.Required("track", kit.track);
    node.Required("exhausts", kit.exhausts);
    // Without this node the angle stays unset, which differs from an angle of 0: AddHeadlights and
    // AddAero set up the moving part, and ask the model for its node, only when there is a value.
    if (const auto popUp = node.Find("popUp"))
        kit.popUpAngle = popUp->Get<float>("angle");
    if (const auto airBrake = node.Find("airBrake"))
        kit.airBrakeAngle = airBrake->Get<float>("angle");
    node.Optional("spoiler", kit.spoiler);
    node.Required("liveries", kit.liveries);
    if (kit.liveries.empty())
        node.Fail("needs a livery");
}

void Read(const ContentNode& node, CarModelData& car)
{
    node.Required("id", car.id);
    // The order matters to whoever places things by this size: x is across the car, y is up and z
    // is along it.
    car.size = {node.Get<float>("width"), node.Get<float>("height"), node.Get<float>("length")};
    node.Required("wheelbase", car.wheelbase);
    node.Required("wheelRadius", car.wheelRadius);
    node.Required("thumb", car.thumb);
    node.Required("kits", car.kits);
    if (car.kits.empty())
        node.Fail("needs a kit");
}

void Read(const ContentNode& node, CarDressing& dressing)
{
    node.Required("brakeColor", dressing.brakeColor);
    node.Required("tailGlow", dressing.tailGlow);
    node.Required("brakeGlow", dressing.brakeGlow);
    node.Required("tailGlowSize", dressing.tailGlowSize);
    node.Required("headGlow", dressing.headGlow);
    node.Required("headGlowSize", dressing.headGlowSize);
    node.Required("headlightPool", dressing.headlightPool);
    node.Required("headlightPoolSize", dressing.headlightPoolSize);
    node.Required("shadowMargin", dressing.shadowMargin);
    node.Required("underglowMargin", dressing.underglowMargin);
    node.Required("underglows", dressing.underglows);
    // EntryOrFirst gives 0 for an empty list too, so a choice made with it needs at least one
    // colour here.
    if (dressing.underglows.empty())
        node.Fail("needs an underglow");
    node.Required("popUpDelay", dressing.popUpDelay);
    node.Required("popUpSeconds", dressing.popUpSeconds);
    node.Required("aeroDelay", dressing.aeroDelay);
    node.Required("aeroSeconds", dressing.aeroSeconds);
    node.Required("fastestWheelSpin", dressing.fastestWheelSpin);
}

namespace {

struct CarModelList {
    std::vector<CarModelData> cars;
};

void Read(const ContentNode& node, CarModelList& list)
{
    node.Required("cars", list.cars);
    if (list.cars.empty())
        node.Fail("needs a car");
}

const Tuning<CarModelList> models("data/car_models.json");
const Tuning<CarDressing> carDressing("data/race/car_dressing.json");

} // namespace

const CarModelData& CarModelData::Of(std::string_view carId)
{
    // The result refers into the loaded list, and a CarModel keeps such a reference for as long as
    // it lives, so the entry has to outlive the car.
    const auto match = std::ranges::find(models->cars, carId, &CarModelData::id);
    return match == models->cars.end() ? models->cars.front() : *match;
}

const CarDressing& CarDressing::Get()
{
    return *carDressing;
}

} // namespace torvask
