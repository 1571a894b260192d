// The sandbox store's own sheet: the product, its price, and that nothing is charged, with Buy and Cancel. The
// device's store asks through it before every purchase.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

struct Product;

class StoreSheet : public Component {
public:
    bool IsOpen() const { return static_cast<bool>(answer); }
    void Open(const Product& product, std::function<void(bool buy)> then);
    void Answer(bool buy);

    void Created() override;
    void Destroyed() override;

private:
    ui::Widget* root = nullptr;
    std::function<void(bool)> answer;
};

} // namespace torvask
