#include "garage/Checkout.h"

#include "data/GlobalUserData.h"
#include "garage/GarageContext.h"
#include "shell/audio/SoundSFX.h"

#include <fmt/core.h>

namespace torvask::Checkout {

std::string MissingParts(const Cost& cost)
{
    std::string lines;
    for (const auto& [part, quantity] : cost.parts) {
        const int missing = quantity - Hub().userData->inventory.CheckQuantity(part->partsId);
        if (missing > 0)
            lines += fmt::format("{} x{}\n", InPlayerLanguage(part->partsName), missing);
    }
    return lines;
}

bool CheckRequirementParts(const Cost& cost)
{
    const std::string missing = MissingParts(cost);
    if (missing.empty())
        return true;
    Hub().notification->AlertUpgradeRequirement(missing);
    SoundSFX::PlayAlertSFXButton();
    return false;
}

bool CheckRequirementFinance(const Cost& cost)
{
    const bool enoughCredit = PlayerRecord().credit >= cost.credit;
    if (enoughCredit && PlayerRecord().blitz >= cost.blitz)
        return true;
    Hub().notification->AlertCurrency(enoughCredit ? ShopType::Blitz : ShopType::Credit);
    SoundSFX::PlayAlertSFXButton();
    return false;
}

bool Check(const Cost& cost)
{
    return CheckRequirementParts(cost) && CheckRequirementFinance(cost);
}

PromptSubject Subject(std::string name, std::string icon, const Cost& cost)
{
    return {.name = std::move(name), .icon = std::move(icon), .credit = cost.credit, .blitz = cost.blitz};
}

void Ask(PromptType type, std::string_view question, const PromptSubject& subject)
{
    Hub().notification->type = type;
    Hub().notification->PromptNotification(question, subject);
    SoundSFX::PlaySFXButton();
}

void Pay(const Cost& cost)
{
    GlobalUserData& player = *Hub().userData;
    for (const auto& [part, quantity] : cost.parts)
        player.inventory.RemoveItem(part->partsId, quantity);
    player.DecreaseCredit(cost.credit);
    player.DecreaseBlitz(cost.blitz);
    Hub().events.Send(CreditSpent{.credit = cost.credit, .blitz = cost.blitz});
}

} // namespace torvask::Checkout
