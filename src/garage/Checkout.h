// The steps that every purchase in the garage shares: checking a cost, asking the player, and paying.
#pragma once

#include "data/CarParts.h"
#include "shell/notification/NotificationManager.h"

#include <span>

namespace torvask {

struct Cost {
    int credit = 0;
    int blitz = 0;
    std::span<const Requirement> parts;
};

namespace Checkout {

/// A line for each part that the bag is short of, such as "Turbocharger x2"; empty when all are there.
std::string MissingParts(const Cost& cost);

// Each of these alerts the player to the first thing that is short.
bool CheckRequirementParts(const Cost& cost);
bool CheckRequirementFinance(const Cost& cost);
bool Check(const Cost& cost);

/// What the prompt shows under its question: the thing and its price.
PromptSubject Subject(std::string name, std::string icon, const Cost& cost);
void Ask(PromptType type, std::string_view question, const PromptSubject& subject = {});
/// Takes the parts and both currencies, and tells of the spending (`CreditSpent`).
void Pay(const Cost& cost);

} // namespace Checkout
} // namespace torvask
