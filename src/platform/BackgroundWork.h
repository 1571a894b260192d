// Runs slow calls to outside services on threads of their own, and brings their results back to the main thread.
#pragma once

#include <functional>
#include <future>
#include <stop_token>
#include <vector>

namespace torvask {

class BackgroundWork {
public:
    /// What to do on the main thread once the work is done.
    using Completion = std::function<void()>;

    /// Asks the running work to stop and waits for it; its completions are dropped.
    ~BackgroundWork();

    void Start(std::function<Completion(std::stop_token)> work);
    /// For a result that is known at once, but must not arrive inside the call that asked for it.
    void Post(Completion completion) { posted.push_back(std::move(completion)); }
    /// Runs the completions that are due. Called once a frame.
    void Deliver();

private:
    std::stop_source stop;
    std::vector<std::future<Completion>> running;
    std::vector<Completion> posted;
};

} // namespace torvask
