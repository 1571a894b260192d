/*
 * Hands events with their parameters to the platform's analytics and logs whether the sending
 * succeeded. An event that did not go out shows up as "Failed" in the log; it is neither sent
 * again here nor reported to the caller.
 */
#include "ui/services/AnalyticEventManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace torvask::AnalyticEventManager {
namespace {

/// Returns the name of the result.
std::string_view Send(std::string_view event, const Parameters& parameters)
{
    return Platform::Get().analytics->Send(event, parameters) ? "Ok" : "Failed";
}

void LogResult(std::string_view eventName, std::string_view result)
{
    Log::Info("Send Analytic Event : {} | result : {}", eventName, result);
}

} // namespace

void SendLogEvent(std::string_view eventName, const Parameters& parameters)
{
    LogResult(eventName, Send(eventName, parameters));
}

void SendLogEvent2(std::string_view eventName, Parameters parameters)
{
    // `parameters` is a copy, so the caller's own set stays as it was; an entry already called
    // "event" is overwritten.
    parameters["event"] = std::string(eventName);
    LogResult(eventName, Send("Custom Event", parameters));
}

void ReportTutorialLogStep(int step, std::string_view tutorialName)
{
    const Parameters parameters{{"stepId", step}, {"tutorialName", std::string(tutorialName)}};
    Log::Info("SendTutorialLogEvent: {}", Send("tutorial", parameters));
}

} // namespace torvask::AnalyticEventManager
