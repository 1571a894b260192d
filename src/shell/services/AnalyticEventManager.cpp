/*
 * Writes analytics events to the log as info lines, with a different wording for each function, so
 * the log shows which one reported an event.
 */
#include "shell/services/AnalyticEventManager.h"

#include "engine/core/Log.h"

namespace torvask::AnalyticEventManager {

void SendLogEvent(std::string_view eventName, const Parameters&)
{
    Log::Info("Send Analytic Event : {}", eventName);
}

void SendLogEvent2(std::string_view eventName)
{
    Log::Info("Custom Event: {}", eventName);
}

void ReportTutorialLogStep(int step, std::string_view tutorialName)
{
    Log::Info("tutorial: step {}, {}", step, tutorialName);
}

} // namespace torvask::AnalyticEventManager
