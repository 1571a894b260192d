// A server that is down in its own way: it answers garbage, says nothing, or hangs up, on a port of its own.
#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace torvask {

/// A socket listening on 127.0.0.1 at a free port, which it tells.
inline int ListenOnLoopback(std::uint16_t& port)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 16);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listener;
}

/// Answers each connection as told, on a port of its own.
class BrokenServer {
public:
    enum class Answer { Garbage, Silence, HangUp };

    /// `hold`: how long a silent server keeps a connection before it closes it.
    explicit BrokenServer(Answer answer, std::chrono::milliseconds hold = std::chrono::seconds(5))
        : answer(answer), hold(hold)
    {
        listener = ListenOnLoopback(port);
        thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }
    ~BrokenServer()
    {
        thread.request_stop();
        shutdown(listener, SHUT_RDWR);
        close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    void Serve(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                return;
            char request[4096];
            [[maybe_unused]] const auto ignored = read(connection, request, sizeof request);
            if (answer == Answer::Garbage) {
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n<html>:-(";
                [[maybe_unused]] const auto sent = write(connection, reply.data(), reply.size());
            }
            if (answer == Answer::Silence)
                for (auto waited = std::chrono::milliseconds(0); waited < hold && !stop.stop_requested();
                     waited += std::chrono::milliseconds(50))
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            close(connection);
        }
    }

    Answer answer;
    std::chrono::milliseconds hold;
    int listener = -1;
    std::uint16_t port = 0;
    std::jthread thread;
};

} // namespace torvask
