// A car's three statistics as bars and figures, and its overall index, all of which count up when they change.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Forward.h"

namespace torvask {

struct CarAttributes;
struct CarObjStat;

/// Vectors of statistics hold the top speed, the acceleration and the handling.
class VehiclePerformanceVisual {
public:
    static constexpr Vec3 dealershipScale{50, 10, 1};
    static constexpr Vec3 shopScale{40, 7, 1};

    VehiclePerformanceVisual() = default;
    /// `screen` holds "TopSpeed", "Accel" and "Handling". A bar is full at its component of `fullScale`.
    VehiclePerformanceVisual(ui::Widget& screen, Vec3 fullScale) : root(&screen), scale(fullScale) {}

    void Show(const CarObjStat& stat, const CarAttributes& record) const;

private:
    ui::Widget* root = nullptr;
    Vec3 scale;
};

class CarOverallIndex {
public:
    CarOverallIndex() = default;
    /// The label's own text gives the wording around the figure.
    explicit CarOverallIndex(ui::Label& label) : overallIndex(&label) {}

    void SetOverallIndex(float speed, float accel, float handling) const;
    void Show(const CarObjStat& stat, const CarAttributes& record) const;

private:
    ui::Label* overallIndex = nullptr;
};

} // namespace torvask
