#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Errors.h"
#include "storage/streams/Stream.h"

struct ssl_st;

namespace zemlin {

struct TlsError : IoError {
    using IoError::IoError;
};

/// The client's side of TLS, over another stream.
class TlsStream final : public Stream {
public:
    /// Shakes hands. Throws `TlsError` unless the server's certificate is for `host`, and either the system or
    /// `TrustedRoots` vouches for it.
    TlsStream(std::unique_ptr<Stream> wire, const std::string& host, bool ignoreCertificateErrors);

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

private:
    /// Repeats an operation, carrying bytes to and from the wire, until it succeeds. False if the server left first.
    bool Drive(const auto& operation);
    void SendPending();
    void CheckCertificate(const std::string& host) const;

    std::unique_ptr<Stream> _wire;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _session;
};

}  // namespace zemlin
