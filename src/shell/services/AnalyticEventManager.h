// The one way in for analytics events.
#pragma once

#include <string_view>

namespace torvask::AnalyticEventManager {

/// A free-form event.
void SendLogEvent2(std::string_view eventName);
void ReportTutorialLogStep(int step, std::string_view tutorialName);

} // namespace torvask::AnalyticEventManager
