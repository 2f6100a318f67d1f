#pragma once

#include <string>

#include "engine/runtime/Errors.h"
#include "storage/streams/Stream.h"

namespace zemlin {

struct SocketError : IoError {
    using IoError::IoError;
};

/// A TCP connection over IPv4. Everything blocks, and a failure or a time-out throws `SocketError`.
class SocketStream final : public Stream {
public:
    /// Connects to the host's first address. The time-out holds for that, and for each read and write; 0 is none.
    SocketStream(const std::string& host, int port, double timeoutSeconds);
    ~SocketStream() override { Dispose(); }

    void SetTimeout(double seconds) const;
    /// The address that it is connected to, in dotted form.
    std::string PeerAddress() const;
    /// Whether a read would no longer block, within that time.
    bool WaitForData(int milliseconds) const;

    bool CanRead() const override { return _socket >= 0; }
    bool CanWrite() const override { return _socket >= 0; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    void Dispose() override;

private:
    int _socket = -1;
};

}  // namespace zemlin
