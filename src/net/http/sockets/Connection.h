#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/time/DateTime.h"
#include "storage/streams/Stream.h"

namespace zemlin {

/// A TCP connection, with or without TLS, and the pool of those that are kept for another exchange. A connection has
/// one owner, a fetch or the pool, and closes when it is dropped. The pool is usable from any thread.
class Connection {
public:
    /// Only a request for which all of this is the same may reuse a connection.
    struct Identity {
        bool operator==(const Identity&) const = default;

        std::string host;
        int port = 0;
        bool useSsl = false;
        int sendTimeout = 0;     ///< Milliseconds; 0 is none.
        int receiveTimeout = 0;  ///< Likewise.
        bool ignoreCertificateErrors = false;
    };

    /// From the pool, or else a new one. Throws `IoError`, or `HTTPSecurityException` if TLS fails.
    static std::unique_ptr<Connection> Open(const Identity& identity);
    /// Hands it to the pool for that long.
    static void KeepAlive(std::unique_ptr<Connection> connection, int milliseconds);

    static void CloseExpiredIdleConnections();
    static void CloseIdleConnectionsToHost(const std::string& host);
    static void CloseIdleConnections();

    explicit Connection(Identity identity);

    /// Whether it has been in the pool, where the server may have closed it.
    bool reused() const { return _expires.has_value(); }
    /// Throws `InvalidOperationError` while it is closed.
    Stream& GetStream() const;
    void Close() { _stream.reset(); }
    void Reconnect();

private:
    Identity _identity;
    std::unique_ptr<Stream> _stream;
    std::optional<DateTime> _expires;
};

}  // namespace zemlin
