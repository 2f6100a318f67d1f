#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A server on a free port of this machine that plays a script byte for byte, for replies that no real one would give.
/// It serves one connection at a time.
class RawServer {
public:
    struct Reply {
        std::string bytes;
        bool staysOpen = false;  ///< Else it hangs up after them.
    };

    /// One reply for each request. The last one repeats. `address` is one of this machine's loopback addresses.
    explicit RawServer(std::vector<Reply> script, std::string address = "127.0.0.1");
    ~RawServer();

    std::string Url() const { return "http://" + Host(); }
    /// The address and the port.
    std::string Host() const { return _address + ":" + std::to_string(_port); }
    int Port() const { return _port; }
    int ConnectionCount() const { return _connectionCount; }
    /// Each up to the blank line after its headers.
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);
    bool WaitForData(int socket) const;

    std::vector<Reply> _script;
    std::string _address;
    int _listener;
    int _port = 0;
    std::atomic<int> _connectionCount = 0;
    std::atomic<bool> _isStopping = false;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace engine
