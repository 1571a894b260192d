// The one way in for analytics events.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace torvask::AnalyticEventManager {

using Parameters = std::map<std::string, std::variant<std::string, int>>;

void SendLogEvent(std::string_view eventName, const Parameters& parameters = {});
/// A free-form event.
void SendLogEvent2(std::string_view eventName);
void ReportTutorialLogStep(int step, std::string_view tutorialName);

} // namespace torvask::AnalyticEventManager
