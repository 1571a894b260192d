// The redeem-code panel: a code typed exactly as a designer wrote it pays once for each player.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

struct ReedemCode;

class ReedemCodeController : public Component {
public:
    /// The redeem tab.
    void Show();
    void Close();
    /// The redeem control: a code not in the table does nothing, a used one says so.
    void Reedem();

    void Created() override;

private:
    void GenerateReward(const ReedemCode& row);

    ui::Widget* panel = nullptr;
    ui::TextField* input = nullptr;
};

} // namespace torvask
