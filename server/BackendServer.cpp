/*
 * Serves the protocol over HTTP with libmicrohttpd. Access gathers a request's body, Handle finds
 * the operation by the path and parses the JSON, and Run checks the session and executes the
 * operation. Reads use a pooled database connection, while writes go through the Committer. The
 * library's threads share one Impl, where a mutex guards the pool. The constructor fills the
 * registry and migrates the database before Start opens the port, and Stop must end the threads
 * before Impl goes away.
 */
#include "backend/BackendServer.h"

#include "Committer.h"
#include "Services.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <microhttpd.h>
#include <mutex>
#include <netinet/in.h>
#include <sodium.h>
#include <sstream>
#include <vector>

namespace backend {

namespace {

// 1,048,576 bytes. The text of errors::RequestTooLarge names the same size.
constexpr std::size_t bodyLimit = 1 << 20;

/// One request as it arrives in pieces.
struct Upload {
    std::string body;
    // Once set, further pieces are dropped and Handle refuses the request.
    bool tooLarge = false;
};

struct Reply {
    int status = 200;
    std::string body;
};

// The HTTP status is the same number as the "code" in the body.
Reply ErrorReply(const ApiError& error)
{
    return {error.status, error.Body().dump()};
}

// The client's address as text, without the port. It goes into the log and into the key under
// which failed logins are counted.
std::string Address(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr)
        return "unknown";
    // The IPv6 length is enough for either family.
    char text[INET6_ADDRSTRLEN] = "";
    const sockaddr* address = info->client_addr;
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

} // namespace

// Lives on the heap behind a unique_ptr, so its address stays the same. The library's callbacks
// and services.registry hold plain pointers into it.
struct BackendServer::Impl {
    ServerOptions options;
    std::string file;
    Registry registry;
    Services services;
    std::unique_ptr<Committer> committer;
    // Null unless the server is running; Stop relies on that.
    MHD_Daemon* daemon = nullptr;
    std::uint16_t port = 0;

    // Guards idle and nothing else. A connection taken from the pool belongs to one request until
    // it is released.
    std::mutex poolLock;
    std::vector<std::unique_ptr<Database>> idle;

    std::unique_ptr<Database> Acquire()
    {
        {
            // The lock ends with this block, so opening a new connection below does not make other
            // requests wait. The pool has no fixed size: it grows when more requests run at once
            // than it has connections.
            std::lock_guard lock(poolLock);
            if (!idle.empty()) {
                auto database = std::move(idle.back());
                idle.pop_back();
                return database;
            }
        }
        return std::make_unique<Database>(file);
    }

    // Takes back connections that can be used again; Run drops one after an unexpected exception
    // instead.
    void Release(std::unique_ptr<Database> database)
    {
        std::lock_guard lock(poolLock);
        idle.push_back(std::move(database));
    }

    // Whole seconds since the epoch, or the clock from the options if one was given.
    std::int64_t Now() const
    {
        if (options.now)
            return options.now();
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Carries out one operation: session, slow step, then the operation in its transaction. The
    // player is passed back for the log, even when the operation is refused later.
    Reply Run(const Operation& operation, const json& body, const std::string& ticket, const std::string& address,
              std::string& player)
    {
        std::unique_ptr<Database> database = Acquire();
        // The time is read once, so every step of the request works with the same moment.
        Call call{.body = body, .database = *database, .services = services, .address = address, .now = Now()};
        Reply reply;
        try {
            if (operation.session) {
                call.player = services.SessionPlayer(*database, ticket, call.now);
                // Ends the session lookup before the slow step and the transaction begin. The same
                // is done after the before step.
                database->ResetStatements();
                player = call.player;
                // An operation that changes a player's own things takes no other player's id.
                const auto named = body.find("PlayFabId");
                // A write that names the caller's own id passes. Reads are not held to this, as
                // GetAccountInfo may look at another player.
                if (operation.writes && named != body.end() && *named != call.player)
                    throw errors::NotAuthorized("That belongs to another player.");
            }
            if (operation.before) {
                operation.before(call);
                database->ResetStatements();
            }
            json data;
            if (operation.writes) {
                // The writer runs it with the other writes that come in meanwhile, and answers once it is on disk.
                Committer::Outcome outcome = committer->Run([&](Database& writer) {
                    // The operation needs a Call of its own because it runs on the writer's
                    // connection. Player, time and prepared values are carried over from the first
                    // one; anything new that a before step leaves in Call must be copied here as
                    // well.
                    Call inside{
                        .body = body, .database = writer, .services = services, .address = address, .now = call.now};
                    inside.player = call.player;
                    inside.prepared = call.prepared;
                    return operation.run(inside);
                });
                // A refusal comes back from the writer as a value. Throwing it here sends it
                // through the same handler as a refused read.
                if (const ApiError* refusal = std::get_if<ApiError>(&outcome))
                    throw *refusal;
                data = std::get<json>(std::move(outcome));
            } else {
                // If the operation throws, Commit is skipped and the transaction ends while the
                // exception leaves this block.
                Transaction transaction(*database, false);
                data = operation.run(call);
                transaction.Commit();
            }
            // For a login, which had no session, the player is known only from the reply. This
            // must come before data is moved into the body.
            if (player.empty() && data.contains("PlayFabId"))
                player = data["PlayFabId"];
            reply.body = json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}}.dump();
        } catch (const ApiError& error) {
            // A refusal is an expected result, so the connection still reaches Release below.
            reply = ErrorReply(error);
        } catch (const std::exception& error) {
            Log(std::string("internal error: ") + error.what());
            reply = ErrorReply(errors::InternalError());
            // A connection that failed mid-statement is not trusted again.
            return reply;
        }
        Release(std::move(database));
        return reply;
    }

    // Refuses in order: wrong method, oversized body, unknown operation, bad JSON. No database
    // connection is taken until all of these have passed.
    Reply Handle(const std::string& method, const std::string& path, const std::string& ticket, const Upload& upload,
                 const std::string& address, std::string& operationName, std::string& player)
    {
        if (method != "POST")
            return ErrorReply(errors::MethodNotAllowed());
        if (upload.tooLarge)
            return ErrorReply(errors::RequestTooLarge());
        constexpr std::string_view prefix = "/Client/";
        // The last "/Client/" counts, so a path may have anything before it. In
        // "/v1/Client/GetAccountInfo" it is found at 3, and the name starts at 3 + 8 = 11.
        const std::size_t at = path.rfind(prefix);
        operationName = at == std::string::npos ? path : path.substr(at + prefix.size());
        const auto operation = registry.operations.find(operationName);
        if (at == std::string::npos || operation == registry.operations.end()) {
            // The client gets back at most 64 bytes of the name it sent, and the log shows "?" in
            // place of it.
            const std::string shown = operationName.substr(0, 64);
            operationName = "?";
            return ErrorReply(errors::UnknownOperation(shown));
        }
        // With exceptions turned off, bad JSON gives a discarded value. An empty body is bad JSON
        // too, so an operation without fields still needs {}.
        const json body = json::parse(upload.body, nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return ErrorReply(errors::InvalidParams("The body must be a JSON object."));
        return Run(operation->second, body, ticket, address, player);
    }

    void Log(const std::string& line) const
    {
        if (options.log)
            options.log(line);
    }

    // The library calls this several times for one request: first with an empty state, then for
    // each piece of the body, and last with a size of 0, when the reply is made.
    static MHD_Result Access(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char* /*version*/, const char* data, size_t* size, void** state)
    {
        auto& impl = *static_cast<Impl*>(self);
        if (!*state) {
            auto upload = std::make_unique<Upload>();
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
            // A declared length over the limit marks the request before any of its body is stored.
            // A missing length is caught by counting the pieces below.
            upload->tooLarge = length && std::strtoull(length, nullptr, 10) > bodyLimit;
            *state = upload.release();
            // Returning without a reply lets the library go on to deliver the body.
            return MHD_YES;
        }
        auto& upload = *static_cast<Upload*>(*state);
        if (*size) {
            // With 1,000,000 bytes stored, a piece of 50,000 would make 1,050,000 and sets the
            // mark.
            if (upload.body.size() + *size > bodyLimit)
                upload.tooLarge = true;
            // An oversized body is still taken in piece by piece but no longer kept, so memory
            // stays bounded and the refusal goes out after the upload.
            if (!upload.tooLarge)
                upload.body.append(data, *size);
            *size = 0;
            return MHD_YES;
        }
        // The logged time covers the handling and not the upload.
        const auto started = std::chrono::steady_clock::now();
        const char* ticket = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Authorization");
        const std::string address = Address(connection);
        std::string operation = "?";
        std::string player;
        const Reply reply = impl.Handle(method, url, ticket ? ticket : "", upload, address, operation, player);
        // The library must copy the body, because reply is gone when this function returns and
        // sending may come later.
        MHD_Response* response = MHD_create_response_from_buffer(
            reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
        MHD_add_response_header(response, "Content-Type", "application/json");
        const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
        // Gives up our own reference; a queued response stays alive until the library has finished
        // with it.
        MHD_destroy_response(response);
        if (impl.options.log) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            std::ostringstream line;
            line.precision(3);
            line << address << ' ' << operation << ' ' << reply.status << ' ' << ms << " ms";
            if (!player.empty())
                line << " player " << player;
            impl.Log(line.str());
        }
        return queued;
    }

    // Runs when a request ends, also when the client broke it off, and frees the Upload that
    // Access released into state.
    static void Completed(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode)
    {
        delete static_cast<Upload*>(*state);
        *state = nullptr;
    }
};

// Does everything but listening, so a bad data folder or a failed migration shows up here and not
// in Start.
BackendServer::BackendServer(ServerOptions options) : impl(std::make_unique<Impl>())
{
    // A negative result is a failure; 1 only means that the library was already started.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
    impl->options = std::move(options);
    impl->file = impl->options.dataFolder + "/" + impl->options.databaseName;
    impl->services.testIdentities = impl->options.testIdentities;
    impl->services.titleId = impl->options.titleId;
    impl->services.ticketLifetime = impl->options.ticketLifetime;
    impl->services.registry = &impl->registry;
    AddAccountOperations(impl->registry);
    AddUserDataOperations(impl->registry);
    AddCloudScript(impl->registry);
    AddStatisticsOperations(impl->registry);
    AddSocialOperations(impl->registry);
    if (impl->options.testFunctions)
        AddDeveloperFunctions(impl->registry);
    // The migration runs before the Committer is created, so the writer starts on the current
    // tables. The connection is then kept as the first one of the pool.
    auto database = std::make_unique<Database>(impl->file);
    Migrate(*database);
    impl->Release(std::move(database));
    impl->committer = std::make_unique<Committer>(impl->file, impl->options.log);
}

// The threads use Impl through a plain pointer, so they must have ended before it is destroyed.
BackendServer::~BackendServer()
{
    Stop();
}

void BackendServer::Start()
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(impl->options.port);
    // Takes a numeric IPv4 address only; a name such as "localhost" is refused.
    if (inet_pton(AF_INET, impl->options.host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("not an IPv4 address: " + impl->options.host);
    // A thread count of 0 in the options becomes 1. Impl is handed over twice, for Access and for
    // Completed, which does not use it.
    impl->daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_TURBO, 0, nullptr, nullptr, &Impl::Access, impl.get(),
        MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_THREAD_POOL_SIZE, std::max(1u, impl->options.threads),
        MHD_OPTION_NOTIFY_COMPLETED, &Impl::Completed, impl.get(), MHD_OPTION_CONNECTION_TIMEOUT, 60u,
        MHD_OPTION_CONNECTION_LIMIT, 8192u, MHD_OPTION_LISTEN_BACKLOG_SIZE, 1024u, MHD_OPTION_END);
    if (!impl->daemon)
        throw std::runtime_error("cannot listen on " + impl->options.host + ":" + std::to_string(impl->options.port));
    // With port 0 in the options the system picks a free port, and only the running daemon knows
    // which.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(impl->daemon, MHD_DAEMON_INFO_BIND_PORT);
    impl->port = info ? info->port : impl->options.port;
}

// Can be called again or without a Start, because the daemon pointer is null then.
void BackendServer::Stop()
{
    if (impl && impl->daemon) {
        MHD_stop_daemon(impl->daemon);
        impl->daemon = nullptr;
    }
}

// 0 until Start has succeeded.
std::uint16_t BackendServer::Port() const
{
    return impl->port;
}

// Call it after Start, as the port is not known before.
std::string BackendServer::Url() const
{
    return "http://" + impl->options.host + ":" + std::to_string(impl->port);
}

} // namespace backend
