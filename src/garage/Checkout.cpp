/*
 * Takes a purchase from its price to its payment, with the balances and the bag read afresh at
 * each call. Refuse is the single test of a cost: Check adds an alert to it before the player is
 * asked, and Pay runs it again, since the prompt leaves time between the two.
 */
#include "garage/Checkout.h"

#include "data/GlobalUserData.h"
#include "garage/GarageContext.h"
#include "ui/audio/SoundSFX.h"

#include <fmt/core.h>

namespace torvask::Checkout {

std::string MissingParts(const Cost& cost)
{
    std::string lines;
    for (const auto& [part, quantity] : cost.parts) {
        // With 5 needed and 3 in the bag, 2 are missing; with 7 in the bag the result is -2 and
        // the part gets no line.
        const int missing = quantity - Hub().userData->inventory.CheckQuantity(part->partsId);
        if (missing > 0)
            lines += fmt::format("{} x{}\n", InPlayerLanguage(part->partsName), missing);
    }
    return lines;
}

std::optional<Refusal> Refuse(const Cost& cost)
{
    // The order of these tests decides which refusal is reported when several things are short. A
    // balance equal to the price is enough.
    if (!MissingParts(cost).empty())
        return Refusal::MissingParts;
    if (PlayerRecord().credit < cost.credit)
        return Refusal::NotEnoughCredit;
    if (PlayerRecord().blitz < cost.blitz)
        return Refusal::NotEnoughBlitz;
    return std::nullopt;
}

void Tell(Refusal refusal, const Cost& cost)
{
    // The list of parts is worked out again here, so call this before the bag changes.
    switch (refusal) {
    case Refusal::MissingParts: Hub().notification->AlertUpgradeRequirement(MissingParts(cost)); break;
    case Refusal::NotEnoughCredit: Hub().notification->AlertCurrency(ShopType::Credit); break;
    case Refusal::NotEnoughBlitz: Hub().notification->AlertCurrency(ShopType::Blitz); break;
    }
    SoundSFX::PlayAlertSFXButton();
}

bool Check(const Cost& cost)
{
    const std::optional<Refusal> refusal = Refuse(cost);
    if (refusal)
        Tell(*refusal, cost);
    return !refusal;
}

PromptSubject Subject(std::string name, std::string icon, const Cost& cost)
{
    return {.name = std::move(name), .icon = std::move(icon), .credit = cost.credit, .blitz = cost.blitz};
}

void Ask(PromptType type, std::string_view question, const PromptSubject& subject)
{
    // The type ties the player's "yes" to the handler registered for it with OnProceed, so it is
    // set before the prompt opens.
    Hub().notification->type = type;
    Hub().notification->PromptNotification(question, subject);
    SoundSFX::PlaySFXButton();
}

std::optional<Refusal> Pay(const Cost& cost, Spending spending)
{
    if (const std::optional<Refusal> refusal = Refuse(cost))
        return refusal;
    // The whole cost has passed by now, so a shortage of one thing cannot leave another already
    // taken.
    GlobalUserData& player = *Hub().userData;
    for (const auto& [part, quantity] : cost.parts)
        player.inventory.RemoveItem(part->partsId, quantity);
    player.DecreaseCredit(cost.credit);
    player.DecreaseBlitz(cost.blitz);
    if (spending == Spending::Counted)
        Hub().events.Send(CreditSpent{.credit = cost.credit, .blitz = cost.blitz});
    return std::nullopt;
}

} // namespace torvask::Checkout
