/*
 * Answers requests with scripted bytes, exactly as given, over plain TCP. One thread accepts a
 * connection, serves it to its end and only then takes the next, recording each request for the
 * test to read. Every wait goes through `WaitForData`, which gives up once the destructor raises
 * the stop flag.
 */
#include "support/web/RawServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int POLL_MILLISECONDS = 5;

}  // namespace

RawServer::RawServer(std::vector<Reply> script, std::string address)
    : _script(std::move(script)), _address(std::move(address)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system chooses a free one, and `getsockname` below reads
    // back which.
    sockaddr_in socketAddress{.sin_family = AF_INET};
    if (inet_pton(AF_INET, _address.c_str(), &socketAddress.sin_addr) != 1) {
        throw std::invalid_argument("Not an IPv4 address: " + _address);
    }
    socklen_t size = sizeof(socketAddress);
    auto* general = reinterpret_cast<sockaddr*>(&socketAddress);
    if (bind(_listener, general, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, general, &size)) {
        throw std::runtime_error("Could not open a port.");
    }
    _port = ntohs(socketAddress.sin_port);
    _thread = std::thread([this] {
        while (WaitForData(_listener)) {
            const int connection = accept(_listener, nullptr, nullptr);
            ++_connectionCount;
            Serve(connection);
            close(connection);
        }
    });
}

RawServer::~RawServer() {
    // The thread still uses the listener until it is joined, so closing comes last.
    _isStopping = true;
    _thread.join();
    close(_listener);
}

std::vector<std::string> RawServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void RawServer::Serve(int connection) {
    std::string request;
    for (char byte = 0; WaitForData(connection) && recv(connection, &byte, 1, 0) == 1;) {
        request += byte;
        // A request ends at its first blank line; a body would not be counted as part of it.
        if (!request.ends_with("\r\n\r\n")) {
            continue;
        }
        // Replies are counted across connections, and the last one repeats: with two in the
        // script, requests get replies 0, 1, 1 and so on. `Requests` takes the lock itself, so
        // this stays outside the block below.
        const Reply& reply = _script[std::min(Requests().size(), _script.size() - 1)];
        {
            const std::lock_guard lock(_mutex);
            // Recorded before the reply goes out, so a client that has its answer finds its
            // request in the list.
            _requests.push_back(std::move(request));
        }
        request.clear();
        // `MSG_NOSIGNAL` keeps a client that has hung up from ending the test program with
        // SIGPIPE.
        send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        if (!reply.staysOpen) {
            return;
        }
    }
}

bool RawServer::WaitForData(int socket) const {
    pollfd watched{.fd = socket, .events = POLLIN};
    while (!_isStopping) {
        // The short timeout is what lets an idle wait notice the stop flag. A hang-up also counts
        // as data here, and `recv` then ends the serving.
        if (poll(&watched, 1, POLL_MILLISECONDS) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
