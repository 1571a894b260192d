/*
 * Relays HTTP requests to an upstream server, with one thread that accepts connections and another
 * thread for each connection accepted. Handle takes whole requests off its connection through
 * ReadMessage, answers, delays or forwards each according to the fault, and sends the upstream's
 * reply back before it reads the next. The accepting thread adds to the list of connection
 * threads, so the destructor joins it before it empties that list.
 */
#include "client/FaultyProxy.h"

#include "client/BrokenServer.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace torvask {
namespace {

// MSG_NOSIGNAL turns a closed peer into a failed send, where SIGPIPE would end the whole program.
// A send may take only part of the data: after 10 of 25 bytes, the next one starts at byte 10.
bool SendAll(int socket, const std::string& data)
{
    for (std::size_t sent = 0; sent < data.size();) {
        const ssize_t wrote = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return false;
        sent += static_cast<std::size_t>(wrote);
    }
    return true;
}

/// One whole message (a request or a reply), head and body; empty when the connection ended first.
std::string ReadMessage(int socket, std::string& pending)
{
    char buffer[16384];
    std::size_t headEnd;
    // Bytes read past the end of one message stay in `pending`, so the caller must pass the same
    // string for each read from a connection.
    while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return {};
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t length = 0;
    // Starts after the request or status line and looks at one header a turn. Without a
    // Content-Length the body counts as empty.
    for (std::size_t line = pending.find("\r\n") + 2; line < headEnd;) {
        const std::size_t end = pending.find("\r\n", line);
        if (strncasecmp(pending.c_str() + line, "Content-Length:", 15) == 0)
            length = std::stoul(pending.substr(line + 15, end - line - 15));
        line = end + 2;
    }
    // The 4 is the blank line's "\r\n\r\n". With the head ending at 80 and a length of 20, the
    // message is 104 bytes; if 150 have come, 46 remain for the next call.
    const std::size_t total = headEnd + 4 + length;
    while (pending.size() < total) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return {};
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    std::string message = pending.substr(0, total);
    pending.erase(0, total);
    return message;
}

int Connect(std::uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

} // namespace

FaultyProxy::FaultyProxy(const std::string& upstreamUrl, std::string faultyOperation, Fault what,
                         std::chrono::milliseconds holdFor)
    : operation(std::move(faultyOperation)), fault(what), hold(holdFor)
{
    const std::size_t colon = upstreamUrl.rfind(':');
    if (!upstreamUrl.starts_with("http://127.0.0.1:") || colon == std::string::npos)
        throw std::invalid_argument("a proxy stands only before a server on 127.0.0.1: " + upstreamUrl);
    upstreamPort = static_cast<std::uint16_t>(std::stoul(upstreamUrl.substr(colon + 1)));
    listener = ListenOnLoopback(port);
    // Started last, because Serve uses the listener at once and its connections need the upstream
    // port.
    thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

FaultyProxy::~FaultyProxy()
{
    thread.request_stop();
    for (std::jthread& connection : connections)
        connection.request_stop();
    // Wakes the accept that Serve may be blocked in; it then fails, and Serve returns.
    shutdown(listener, SHUT_RDWR);
    close(listener);
    thread.join();
    connections.clear();
}

void FaultyProxy::Serve(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        connections.emplace_back([this, connection](std::stop_token ends) { Handle(connection, ends); });
    }
}

void FaultyProxy::Handle(int connection, std::stop_token stop)
{
    std::string pending;
    for (std::string request; !stop.stop_requested() && !(request = ReadMessage(connection, pending)).empty();) {
        const std::string firstLine = request.substr(0, request.find("\r\n"));
        // The space after the name ends the path, so "Get" matches "/Client/Get HTTP/1.1" but not
        // "/Client/GetAll HTTP/1.1".
        if (firstLine.find("/Client/" + operation + " ") != std::string::npos) {
            if (fault == Fault::Refuse) {
                const std::string body = R"({"code":500,"status":"InternalServerError","error":"InternalServerError",)"
                                         R"("errorCode":1013,"errorMessage":"Refused on purpose.","errorDetails":{}})";
                SendAll(connection, "HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " +
                                        std::to_string(body.size()) + "\r\n\r\n" + body);
                // The upstream never sees a refused request, and the connection goes on to its
                // next one.
                continue;
            }
            // Sleeps in short steps so that a stop request is noticed within about 50 ms. A hold
            // of 120 ms becomes three steps, 150 ms.
            for (auto waited = std::chrono::milliseconds(0); waited < hold && !stop.stop_requested();
                 waited += std::chrono::milliseconds(50))
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // One upstream connection a request, closed by the server once it has answered.
        const std::size_t headEnd = request.find("\r\n\r\n");
        // Goes in just before the blank line, as the last header. The body is untouched, so its
        // Content-Length still holds.
        request.insert(headEnd, "\r\nConnection: close");
        const int upstream = Connect(upstreamPort);
        if (upstream < 0 || !SendAll(upstream, request))
            break;
        std::string left;
        std::string reply = ReadMessage(upstream, left);
        close(upstream);
        // With no whole reply to pass on, the game sees its connection close instead of an answer.
        if (reply.empty())
            break;
        // The game's connection stays open for its next request: the server's "close" is not passed on.
        if (const std::size_t at = reply.find("\r\nConnection: close"); at != std::string::npos)
            reply.erase(at, 19);
        if (!SendAll(connection, reply))
            break;
    }
    close(connection);
}

} // namespace torvask
