// The steps that every purchase in the garage shares: asking whether a cost can be paid, asking the player, and paying.
#pragma once

#include "data/CarParts.h"
#include "ui/notification/NotificationManager.h"

#include <optional>
#include <span>

namespace torvask {

struct Cost {
    int credit = 0;
    int blitz = 0;
    std::span<const Requirement> parts;
};

/// Why a cost cannot be paid: the first thing that is short, in this order.
enum class Refusal { MissingParts, NotEnoughCredit, NotEnoughBlitz };

/// Whether a payment counts toward the player's spending statistics: the item shop's purchases do not.
enum class Spending { Counted, Uncounted };

namespace Checkout {

/// A line for each part that the bag is short of, such as "Turbocharger x2"; empty when all are there.
std::string MissingParts(const Cost& cost);

/// Shows and takes nothing: why the cost cannot be paid now, or nothing when it can.
std::optional<Refusal> Refuse(const Cost& cost);
/// Tells the player: the missing parts, or the not-enough-currency alert, with the alert sound.
void Tell(Refusal refusal, const Cost& cost);
/// `Refuse`, and `Tell` what it found: true when the cost can be paid.
bool Check(const Cost& cost);

/// What the prompt shows under its question: the thing and its price.
PromptSubject Subject(std::string name, std::string icon, const Cost& cost);
void Ask(PromptType type, std::string_view question, const PromptSubject& subject = {});
/// Unless it is refused, takes the parts and both currencies and, when it is counted, tells of the spending
/// (`CreditSpent`). A refused cost takes nothing, and its refusal comes back.
std::optional<Refusal> Pay(const Cost& cost, Spending spending = Spending::Counted);

} // namespace Checkout
} // namespace torvask
