/*
 * Sends requests from one worker thread and hands the replies to the caller's thread. Call queues
 * a job, the worker takes it, performs it without holding the lock and files the result, and
 * Deliver later runs its completion. The queue, the results and the busy flag are shared under one
 * mutex; the session ticket stays outside it, because the worker sees only the copy inside each
 * job.
 */
#include "platform/Backend.h"

#include "backend/BackendServer.h"
#include "platform/Curl.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace torvask {

namespace {

using nlohmann::json;

// Carries the fields that BackendResult's accessors read, so callers treat a failure made here
// like one the server reported.
json MadeError(const char* name, const std::string& message)
{
    return {{"code", 0},      {"status", "ClientError"}, {"error", name},
            {"errorCode", 0}, {"errorMessage", message}, {"errorDetails", json::object()}};
}

size_t Append(char* data, size_t size, size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    // libcurl takes any other count as a write error and aborts the transfer.
    return size * count;
}

struct Job {
    std::string operation;
    std::string body;
    std::string ticket;
    Backend::Completed completed;
};

struct Done {
    BackendResult result;
    Backend::Completed completed;
};

// Runs on the worker thread. Every outcome becomes a result: a transfer error, a readable success,
// a readable server error, or BadReply for the rest.
BackendResult Perform(const BackendSettings& settings, const std::string& url, const Job& job, std::stop_token stop)
{
    BackendResult result;
    CurlTransfer transfer(url + "/Client/" + job.operation, settings.timeoutSeconds, stop);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    if (!job.ticket.empty())
        headers = curl_slist_append(headers, ("X-Authorization: " + job.ticket).c_str());
    std::string received;
    transfer.Set(CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying the text, so the job must outlive the transfer.
    transfer.Set(CURLOPT_POSTFIELDS, job.body.data());
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    transfer.Set(CURLOPT_CONNECTTIMEOUT, 5L);
    transfer.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    transfer.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.authorityFile.empty())
        transfer.Set(CURLOPT_CAINFO, settings.authorityFile.c_str());
    transfer.Set(CURLOPT_WRITEFUNCTION, Append);
    transfer.Set(CURLOPT_WRITEDATA, &received);
    const CURLcode code = transfer.Perform();
    long status = 0;
    transfer.Get(CURLINFO_RESPONSE_CODE, &status);
    // The transfer uses this list while it runs, so it is freed only afterwards, and before the
    // early return below.
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        result.error = MadeError("ConnectionFailed", curl_easy_strerror(code));
        return result;
    }
    // With exceptions off, unreadable text gives a discarded value that is not an object, and so
    // ends as BadReply.
    const json reply = json::parse(received, nullptr, false);
    if (reply.is_object() && status == 200 && reply.contains("data") && reply["data"].is_object()) {
        result.ok = true;
        result.data = reply["data"];
    } else if (reply.is_object() && reply.contains("error") && reply["error"].is_string() &&
               reply.value("errorMessage", json()).is_string()) {
        // Taken over only when both the name and the message are strings; an object with "error"
        // but no "errorMessage" becomes BadReply.
        result.error = reply;
    } else {
        result.error =
            MadeError("BadReply", "The server's answer could not be read (HTTP " + std::to_string(status) + ").");
    }
    return result;
}

} // namespace

// The lock guards queue, done and busy. A job being performed is in neither container, so busy
// stands for it; without it a waiter would think nothing was pending.
struct Backend::Worker {
    std::mutex lock;
    std::condition_variable_any changed;
    std::deque<Job> queue;
    std::vector<Done> done;
    bool busy = false;
    std::jthread thread;
};

BackendSettings BackendSettings::FromEnvironment()
{
    BackendSettings settings;
    if (const char* url = std::getenv("TORVASK_BACKEND_URL"))
        settings.url = url;
    // Perform adds "/Client/" itself, so trailing slashes would be doubled.
    while (settings.url.ends_with('/'))
        settings.url.pop_back();
    // An empty variable keeps the default title, whereas an empty server address selects our own
    // server.
    if (const char* title = std::getenv("TORVASK_TITLE_ID"); title && *title)
        settings.titleId = title;
    if (const char* authority = std::getenv("TORVASK_BACKEND_CA_FILE"))
        settings.authorityFile = authority;
    if (const char* functions = std::getenv("TORVASK_TEST_FUNCTIONS"))
        settings.testFunctions = std::string_view(functions) == "1";
    return settings;
}

Backend::Backend(BackendSettings backendSettings, const std::string& dataFolder)
    : settings(std::move(backendSettings)), worker(std::make_unique<Worker>())
{
    std::string url = settings.url;
    if (url.empty()) {
        backend::ServerOptions options;
        options.dataFolder = dataFolder;
        options.threads = 1;
        options.testIdentities = settings.testIdentities;
        options.testFunctions = settings.testFunctions;
        options.titleId = settings.titleId;
        try {
            ownServer = std::make_unique<backend::BackendServer>(options);
            ownServer->Start();
            url = ownServer->Url();
        } catch (const std::exception& error) {
            // The game goes on without an online side; every request then fails as if the server were down.
            startError = error.what();
            ownServer.reset();
            url = "http://127.0.0.1:1";
        }
    }
    // The address is captured by value because the thread outlives this constructor's local.
    worker->thread = std::jthread([this, url](std::stop_token stop) {
        Worker& work = *worker;
        for (;;) {
            std::unique_lock hold(work.lock);
            work.changed.wait(hold, stop, [&] { return !work.queue.empty(); });
            // Checked before the queue is touched: a stop also ends the wait, and jobs still
            // queued are then dropped.
            if (stop.stop_requested())
                return;
            Job job = std::move(work.queue.front());
            work.queue.pop_front();
            work.busy = true;
            // The transfer may take seconds; holding the lock would block Call and Deliver for as
            // long.
            hold.unlock();
            BackendResult result = Perform(settings, url, job, stop);
            hold.lock();
            // Clearing busy and filing the result happen under one lock, so no waiter can find the
            // job gone and its reply not yet there.
            work.busy = false;
            work.done.push_back({std::move(result), std::move(job.completed)});
            work.changed.notify_all();
        }
    });
}

Backend::~Backend()
{
    worker->thread.request_stop();
    // The worker ends before our own server stops, since its last request may be talking to that
    // server.
    worker->thread.join();
    if (ownServer)
        ownServer->Stop();
}

void Backend::Call(const std::string& operation, nlohmann::json body, Completed completed)
{
    if (operation.starts_with("Login") || operation == "SendAccountRecoveryEmail")
        body["TitleId"] = settings.titleId;
    std::lock_guard hold(worker->lock);
    // The ticket is copied now: a request queued before a login's reply is delivered goes out
    // without the new session.
    worker->queue.push_back({operation, body.dump(), ticket, std::move(completed)});
    worker->changed.notify_all();
}

void Backend::Deliver()
{
    std::vector<Done> arrived;
    {
        std::lock_guard hold(worker->lock);
        // Completions run after the lock is released, because one that makes another Call would
        // otherwise lock the same mutex twice.
        arrived.swap(worker->done);
    }
    for (Done& done : arrived) {
        // The ticket is stored before the completion runs, so requests made in a login's
        // completion already carry it.
        if (done.result.ok && done.result.data.contains("SessionTicket") &&
            done.result.data["SessionTicket"].is_string())
            ticket = done.result.data["SessionTicket"];
        if (done.completed)
            done.completed(done.result);
    }
}

void Backend::AwaitReply(std::chrono::microseconds limit)
{
    std::unique_lock hold(worker->lock);
    worker->changed.wait_for(hold, limit,
                             [&] { return !worker->done.empty() || (worker->queue.empty() && !worker->busy); });
}

bool Backend::Finish(std::chrono::milliseconds limit)
{
    bool finished = false;
    {
        std::unique_lock hold(worker->lock);
        // Replies already filed do not end this wait, unlike in AwaitReply; only an empty queue
        // and an idle worker do.
        finished = worker->changed.wait_for(hold, limit, [&] { return worker->queue.empty() && !worker->busy; });
    }
    // What has arrived is delivered even when time ran out. Requests that these completions queue
    // are not waited for.
    Deliver();
    return finished;
}

} // namespace torvask
