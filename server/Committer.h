// The server's one writer. Every request that writes hands its work here; the work runs on one connection, one
// piece after another, each in a savepoint of its own so that a refusal undoes only its own changes, and whatever
// came in while the last commit was being synced goes to disk together, in one synced commit. A request is answered
// only once its commit is on disk, so nothing acknowledged is lost; many writers share the wait for the disk.
#pragma once

#include "Api.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace backend {

class Committer {
public:
    /// The reply's "data", or the refusal.
    using Outcome = std::variant<json, ApiError>;
    /// Runs inside the batch's transaction, on the writer's connection.
    using Work = std::function<json(Database&)>;

    Committer(std::string file, std::function<void(std::string_view)> log);
    /// Finishes what was handed in, then stops.
    ~Committer();
    Committer(const Committer&) = delete;

    /// Runs the work in the next batch; returns once that batch is committed and synced, or has failed.
    Outcome Run(Work work);

private:
    struct Job {
        Work work;
        std::promise<Outcome> done;
    };

    void Serve();
    /// Runs the batch in one transaction and answers every job of it.
    void Commit(std::vector<Job*> batch);
    void Reopen();

    std::string file;
    std::function<void(std::string_view)> log;
    std::unique_ptr<Database> database;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job*> queue;
    bool stopping = false;
    std::thread thread;
};

} // namespace backend
