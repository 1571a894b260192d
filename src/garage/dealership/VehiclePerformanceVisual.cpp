/*
 * Turns a car's factory figures and its upgrades into bars, numbers and an overall index that run
 * up from zero. Both classes add the two through TotalOf, and hold only pointers to widgets, so
 * they must be built from a loaded screen before Show is called. Each new run first kills the one
 * still going on the same widget.
 */
#include "garage/dealership/VehiclePerformanceVisual.h"

#include "data/HarluneUtil.h"
#include "data/User.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/upgrades/UpgradeRules.h"

namespace torvask {

namespace {

constexpr float barSeconds = 0.5f;
constexpr float indexSeconds = 0.25f;

Vec3 BaseOf(const CarObjStat& stat)
{
    // The order must match the values of PerformanceType, which Show uses to index these vectors.
    return {stat.topSpeed, stat.acceleration, stat.handlingResponseTime};
}

Vec3 TotalOf(const CarObjStat& stat, const CarAttributes& record)
{
    return BaseOf(stat) + Vec3(record.topSpeedPlus, record.accelerationPlus, record.handlingPlus);
}

void FillBar(ui::Box& bar, float amount)
{
    // An older tween left running would go on writing to the same bar when the player pages
    // quickly.
    Tweens::Kill(bar);
    bar.fillAmount = 0;
    Tweens::Between(bar, 0.0f, amount, barSeconds, [&bar](float now) {
        // InOutBack swings below its start and past its end, and a statistic above the scale gives
        // more than 1; the clamp keeps the bar within its range.
        bar.fillAmount = std::clamp(now, 0.0f, 1.0f);
    }).SetEase(Ease::InOutBack);
}

void WriteFigure(ui::Label& label, PerformanceType type, float value)
{
    // Acceleration 6.18 reads "6.2" and handling 0.456 reads "0.46". The remaining type is a
    // speed, shown in the player's unit.
    if (type == PerformanceType::Accel)
        label.Format("{:.1f}", value);
    else if (type == PerformanceType::Handling)
        label.Format("{:.2f}", value);
    else if (PlayerRecord().unit == Unit::Imperial)
        label.Format("{:.0f} mph", value * kmhPerSpeed / 2); // as the speedometer reads
    else
        label.Format("{:.0f} km/h", value * kmhPerSpeed);
}

} // namespace

void VehiclePerformanceVisual::Show(const CarObjStat& stat, const CarAttributes& record) const
{
    // On the dealership's scale of 50, a top speed of 30 fills the base bar to 0.6; an upgrade of
    // 5 takes the augmented bar to 35 / 50 = 0.7.
    const Vec3 base = BaseOf(stat) / scale;
    const Vec3 total = TotalOf(stat, record);
    for (const PerformanceType type : performanceTypes) {
        const int axis = static_cast<int>(type);
        const ui::Widget& row = root->Get(WidgetNameOf(type));
        FillBar(row.Get<ui::Box>("Base"), base[axis]);
        FillBar(row.Get<ui::Box>("Augmented"), total[axis] / scale[axis]);
        auto& figure = row.Get<ui::Label>("Figure");
        Tweens::Kill(figure);
        Tweens::Between(figure, 0.0f, total[axis], barSeconds,
                        [&figure, type](float now) { WriteFigure(figure, type, now); });
    }
}

void CarOverallIndex::SetOverallIndex(float speed, float accel, float handling) const
{
    const auto index = static_cast<float>(HarluneUtil::OveralIndex(speed, accel, handling));
    Tweens::Kill(*overallIndex);
    // The label pointer is captured by value, so the tween does not depend on this object staying
    // in place. Fractions are cut off on the way up: 142.7 shows as 142.
    Tweens::Between(*overallIndex, 0.0f, index, indexSeconds,
                    [label = overallIndex](float now) { label->Fill(static_cast<int>(now)); });
}

void CarOverallIndex::Show(const CarObjStat& stat, const CarAttributes& record) const
{
    const Vec3 total = TotalOf(stat, record);
    SetOverallIndex(total.x, total.y, total.z);
}

} // namespace torvask
