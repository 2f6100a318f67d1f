#include "storage/upload/SocketStream.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <memory>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zemlin {
namespace {

constexpr long MICROSECONDS_PER_SECOND = 1'000'000;

[[noreturn]] void ThrowSocketError(int code) {
    const bool timedOut = code == EAGAIN || code == EINPROGRESS;
    throw SocketError(std::generic_category().message(timedOut ? ETIMEDOUT : code));
}

std::size_t Transfer(const auto& call) {
    for (;;) {
        if (const ssize_t count = call(); count >= 0) {
            return count;
        }
        if (errno != EINTR) {
            ThrowSocketError(errno);
        }
    }
}

auto Resolve(const std::string& host, int port) {
    if (port < 0 || port > UINT16_MAX) {
        throw SocketError("There is no port " + std::to_string(port));
    }
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw SocketError(gai_strerror(failure));
    }
    return std::unique_ptr<addrinfo, void (*)(addrinfo*)>(found, &freeaddrinfo);
}

}  // namespace

SocketStream::SocketStream(const std::string& host, int port, double timeoutSeconds) {
    const auto address = Resolve(host, port);
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) {
        ThrowSocketError(errno);
    }
    SetTimeout(timeoutSeconds);
    if (connect(_socket, address->ai_addr, address->ai_addrlen) != 0) {
        const int code = errno;
        Dispose();
        ThrowSocketError(code);
    }
}

void SocketStream::SetTimeout(double seconds) const {
    const long microseconds = std::lround(seconds * MICROSECONDS_PER_SECOND);
    const timeval limit{microseconds / MICROSECONDS_PER_SECOND, microseconds % MICROSECONDS_PER_SECOND};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        setsockopt(_socket, SOL_SOCKET, option, &limit, sizeof(limit));
    }
}

std::string SocketStream::PeerAddress() const {
    sockaddr_in peer{};
    socklen_t size = sizeof(peer);
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) {
        ThrowSocketError(errno);
    }
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &peer.sin_addr, text.data(), text.size());
}

bool SocketStream::WaitForData(int milliseconds) const {
    pollfd watched{.fd = _socket, .events = POLLIN};
    return Transfer([&] { return poll(&watched, 1, milliseconds); }) > 0;
}

std::size_t SocketStream::Read(std::span<std::uint8_t> buffer) {
    return Transfer([&] { return recv(_socket, buffer.data(), buffer.size(), 0); });
}

void SocketStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        bytes = bytes.subspan(Transfer([&] { return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
    }
}

void SocketStream::Dispose() {
    if (_socket >= 0) {
        close(std::exchange(_socket, -1));
    }
}

}  // namespace zemlin
