/*
 * Gathers the writes of many threads onto one. Run queues a pointer to a Job on its caller's own
 * stack and blocks on the future; Serve, on the writer thread, takes up to batchLimit jobs at a
 * time and hands them to Commit, which runs them in one transaction and answers them. The mutex
 * guards the queue and the stopping flag, while the work and its commit run outside it, so new
 * jobs can gather meanwhile.
 */
#include "Committer.h"

#include <algorithm>
#include <iterator>

namespace backend {

namespace {

/// Enough to take a whole crowd's logins in one go, few enough that no batch keeps its first writer waiting long.
constexpr std::size_t batchLimit = 256;

} // namespace

Committer::Committer(std::string file, std::function<void(std::string_view)> log)
    : file(std::move(file)), log(std::move(log)), database(std::make_unique<Database>(this->file))
{
    // Started last, because Serve uses the queue, the mutex and the database; when opening the
    // database throws, no thread has been started.
    thread = std::thread([this] { Serve(); });
}

Committer::~Committer()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

Committer::Outcome Committer::Run(Work work)
{
    Job job{.work = std::move(work), .done = {}};
    std::future<Outcome> done = job.done.get_future();
    {
        std::lock_guard lock(mutex);
        // Once stopping is set the writer may have ended, and a job queued after that would wait
        // for its answer for ever.
        if (stopping)
            return errors::InternalError();
        queue.push_back(&job);
    }
    wake.notify_one();
    return done.get();
}

void Committer::Serve()
{
    for (;;) {
        std::vector<Job*> batch;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // The wait ends with a job or with the flag, so an empty queue here means stopping;
            // jobs queued before the stop still run.
            if (queue.empty())
                return;
            while (!queue.empty() && batch.size() < batchLimit) {
                batch.push_back(queue.front());
                queue.pop_front();
            }
        }
        Commit(std::move(batch));
    }
}

void Committer::Reopen()
{
    database.reset();
    try {
        database = std::make_unique<Database>(file);
    } catch (const DatabaseError& error) {
        if (log)
            log(std::string("internal error: ") + error.what());
    }
}

void Committer::Commit(std::vector<Job*> batch)
{
    const auto fail = [this](const std::vector<Job*>& jobs, const std::exception& error) {
        if (log)
            log(std::string("internal error: ") + error.what());
        for (Job* job : jobs)
            job->done.set_value(errors::InternalError());
    };
    while (!batch.empty()) {
        // The pointer is null after a Reopen that failed, so each later batch tries once more
        // before it is refused.
        if (!database)
            Reopen();
        if (!database)
            return fail(batch, DatabaseError("the database cannot be opened"));
        std::vector<std::pair<Job*, Outcome>> ran;
        std::vector<Job*> again;
        const Job* failed = nullptr;
        try {
            Transaction transaction(*database, true);
            for (std::size_t i = 0; i < batch.size(); ++i) {
                Job* job = batch[i];
                database->Execute("SAVEPOINT request");
                try {
                    json data = job->work(*database);
                    database->ResetStatements();
                    database->Execute("RELEASE request");
                    ran.emplace_back(job, std::move(data));
                } catch (const ApiError& refusal) {
                    database->ResetStatements();
                    database->Execute("ROLLBACK TO request");
                    // ROLLBACK TO undoes the changes but leaves the savepoint on the stack;
                    // RELEASE takes it off.
                    database->Execute("RELEASE request");
                    ran.emplace_back(job, refusal);
                } catch (const std::exception& error) {
                    // This one fails; what ran before it goes down with the transaction, so it runs again in a new
                    // one, on a new connection, with the rest.
                    fail({job}, error);
                    failed = job;
                    for (const auto& [before, outcome] : ran)
                        again.push_back(before);
                    // When the third of five jobs fails, the first, second, fourth and fifth run
                    // again. Work can therefore run more than once before its one answer.
                    again.insert(again.end(), batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end());
                    ran.clear();
                    break;
                }
            }
            if (again.empty())
                transaction.Commit();
        } catch (const std::exception& error) {
            // The transaction could not begin or end, or a savepoint failed: nothing of the batch is kept.
            std::vector<Job*> lost;
            // The failed job has its answer already, and setting a promise twice throws. Its Job
            // may be gone by now, so only the pointer is compared.
            std::ranges::copy_if(batch, std::back_inserter(lost), [failed](const Job* job) { return job != failed; });
            fail(lost, error);
            Reopen();
            return;
        }
        if (!again.empty()) {
            Reopen();
            batch = std::move(again);
            continue;
        }
        for (auto& [job, outcome] : ran)
            job->done.set_value(std::move(outcome));
        return;
    }
}

} // namespace backend
