// The one way in for analytics events.
#pragma once

#include "platform/Analytics.h"

namespace torvask::AnalyticEventManager {

using Parameters = AnalyticsParameters;

void SendLogEvent(std::string_view eventName, const Parameters& parameters = {});
/// A free-form event: it goes out as "Custom Event", with its name as the parameter "event".
void SendLogEvent2(std::string_view eventName, Parameters parameters = {});
void ReportTutorialLogStep(int step, std::string_view tutorialName);

} // namespace torvask::AnalyticEventManager
