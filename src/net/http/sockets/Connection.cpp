/*
 * Opens TCP streams, wraps them in TLS on demand, and keeps idle connections in a pool guarded by
 * one mutex. `Open` takes a matching connection out of the pool or makes a new one; `KeepAlive`
 * puts it back with an expiry time. No timer watches the pool: expired connections are dropped
 * when either of these runs or when a caller asks for it.
 */
#include "net/http/sockets/Connection.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/platform/Threads.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/time/WallClock.h"
#include "net/http/request/HTTPErrors.h"
#include "net/http/sockets/TlsStream.h"
#include "storage/upload/SocketStream.h"

namespace zemlin {
namespace {

constexpr int WAIT_STEP = 20;  ///< Milliseconds: the longest that quitting goes unnoticed.

/// Waits for data in short steps, so that a silent server can't keep the game from quitting.
class TcpStream final : public Stream {
public:
    explicit TcpStream(const Connection::Identity& identity)
        : _socket(identity.host, identity.port, Duration::Milliseconds(identity.sendTimeout).InSeconds()),
          _receiveTimeout(identity.receiveTimeout) {}

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    void Write(ByteView bytes) override { _socket.Write(bytes); }

    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // The time-out is rounded up to whole steps: 50 ms ends after the third empty wait, at 60.
        // It starts anew with each `Read`, so it limits a silence, not the whole exchange. With 0
        // the wait lasts until data comes or the game quits.
        for (std::int64_t waited = WAIT_STEP; !Threads::AreStopping(); waited += WAIT_STEP) {
            if (_socket.WaitForData(WAIT_STEP)) {
                return _socket.Read(buffer);
            }
            if (_receiveTimeout > 0 && waited >= _receiveTimeout) {
                throw SocketError("Connection timed out");
            }
        }
        throw SocketError("The game is quitting.");
    }

private:
    SocketStream _socket;
    int _receiveTimeout;
};

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> idleConnections;
};

constinit FirstUse<Pool> pool;

void CloseIdleIf(const auto& isUnwanted) {
    const std::lock_guard lock(pool->mutex);
    // Erasing the owning pointer closes the connection.
    std::erase_if(pool->idleConnections, [&](const auto& connection) { return isUnwanted(*connection); });
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const Identity& identity) {
    // Done before the lock below, since it takes the same mutex, and so that the search doesn't
    // pick one that had already expired.
    CloseExpiredIdleConnections();
    {
        const std::lock_guard lock(pool->mutex);
        const auto match =
            std::ranges::find_if(pool->idleConnections, [&](const auto& idle) { return idle->_identity == identity; });
        if (match != pool->idleConnections.end()) {
            // Moved out first, because erasing the element would otherwise destroy the connection.
            // Its `_expires` stays set, which is how `reused` knows that it was pooled.
            std::unique_ptr<Connection> connection = std::move(*match);
            pool->idleConnections.erase(match);
            return connection;
        }
    }
    // Made outside the lock, so that a slow connect doesn't block other users of the pool.
    return std::make_unique<Connection>(identity);
}

void Connection::KeepAlive(std::unique_ptr<Connection> connection, int milliseconds) {
    connection->GetStream();  // Refuses a closed one.
    // Must be set before the connection enters the pool, where the expiry check reads it without
    // testing for a value.
    connection->_expires = WallClock::Utc() + Duration::Milliseconds(milliseconds);
    {
        const std::lock_guard lock(pool->mutex);
        pool->idleConnections.push_back(std::move(connection));
    }
    CloseExpiredIdleConnections();
}

void Connection::CloseExpiredIdleConnections() {
    CloseIdleIf([now = WallClock::Utc()](const Connection& idle) { return now >= *idle._expires; });
}

void Connection::CloseIdleConnectionsToHost(const std::string& host) {
    CloseIdleIf([&](const Connection& idle) { return idle._identity.host == host; });
}

void Connection::CloseIdleConnections() {
    CloseIdleIf([](const Connection&) { return true; });
}

Connection::Connection(Identity identity) : _identity(std::move(identity)) {
    Reconnect();
}

Stream& Connection::GetStream() const {
    if (!_stream) {
        throw InvalidOperationError("Connection not valid. Make sure you call Open before using.");
    }
    return *_stream;
}

void Connection::Reconnect() {
    // The old stream goes first. If connecting then fails, the connection stays closed and
    // `GetStream` throws.
    Close();
    std::unique_ptr<Stream> stream = std::make_unique<TcpStream>(_identity);
    if (_identity.useSsl) {
        try {
            stream = std::make_unique<TlsStream>(std::move(stream), _identity.host, _identity.ignoreCertificateErrors);
        } catch (const TlsError& error) {
            // Gives callers one error type for security failures, with the TLS error attached as
            // the cause.
            throw HTTPSecurityException(error.what(), std::current_exception());
        }
    }
    _stream = std::move(stream);
}

}  // namespace zemlin
