/*
 * Runs each piece of work through std::async and polls for finished ones, whose completions join
 * the posted ones in a single queue.
 */
#include "platform/BackgroundWork.h"

#include <utility>

namespace torvask {

BackgroundWork::~BackgroundWork()
{
    // The futures' destructors then wait for the threads, as std::async's futures do.
    stop.request_stop();
}

void BackgroundWork::Start(std::function<Completion(std::stop_token)> work)
{
    running.push_back(std::async(std::launch::async, std::move(work), stop.get_token()));
}

void BackgroundWork::Deliver()
{
    for (std::future<Completion>& work : running)
        if (work.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Post(work.get());
    // Taking a result with get leaves its future invalid, which marks it for removal.
    std::erase_if(running, [](const std::future<Completion>& work) { return !work.valid(); });
    // The list is emptied first, so a completion posted meanwhile waits for the next Deliver.
    for (const Completion& completion : std::exchange(posted, {}))
        completion();
}

} // namespace torvask
