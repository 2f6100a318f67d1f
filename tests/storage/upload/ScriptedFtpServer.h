/*
 * Plays the server's side of one FTP session on a thread of its own, for tests of a client. The
 * constructor opens a control and a data listener and starts Serve, which records each command and
 * answers it from the script or with a default. The thread alone writes _heard, and the test reads
 * it only after Heard has joined the thread, so it needs no lock. The client must therefore
 * connect and hang up before Heard or the destructor is called, or the join waits for it.
 */
#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zemlin {

/// Serves one FTP session on this machine, agreeing to everything that `replies` doesn't answer otherwise.
class ScriptedFtpServer {
public:
    using Replies = std::map<std::string, std::string>;  ///< By command; "" is the greeting.

    /// With `stalls`, it reports a download as complete but never ends its data. Its passive replies name that host,
    /// in the reply's form, for the data connection.
    explicit ScriptedFtpServer(Replies replies = {}, std::string download = {}, bool stalls = false,
                               std::string passiveHost = "127,0,0,1")
        : _replies(std::move(replies)), _download(std::move(download)), _stalls(stalls) {
        const int dataPort = PortOf(_dataListener);
        // insert leaves keys that are already there, so the replies given by the test win over
        // these. PASV sends the port as two numbers: 50000 becomes 195,80, as 195 * 256 + 80 =
        // 50000.
        _replies.insert({{"", "220-Welcome\r\n  to us\r\n220 Ready"},
                         {"USER", "331 Password?"},
                         {"PASS", "230 In"},
                         {"TYPE", "200 Ok"},
                         {"PWD", "257 \"/logs\" it is"},
                         {"REST", "350 Go on"},
                         {"RNFR", "350 Go on"},
                         {"PASV", fmt::format("227 At ({},{},{})", passiveHost, dataPort / 256, dataPort % 256)}});
        // Started last, as Serve uses the replies completed above.
        _thread = std::thread([this] { Serve(); });
    }

    ~ScriptedFtpServer() {
        // Joins the thread before its listeners are closed; destroying a thread that is still
        // joinable would end the program.
        Heard();
        close(_listener);
        close(_dataListener);
    }

    int Port() const { return PortOf(_listener); }

    /// Once the client has hung up: its commands, each upload after its command.
    const std::vector<std::string>& Heard() {
        if (_thread.joinable()) {
            _thread.join();
        }
        return _heard;
    }

private:
    // Binds without naming a port, so the system picks a free one and servers can exist side by
    // side. Gives -1 on failure.
    static int Listen() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const bool listens = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                             listen(listener, 4) == 0;
        return listens ? listener : -1;
    }

    static int PortOf(int listener) {
        sockaddr_in address{};
        socklen_t size = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    // Takes one byte at a time so that nothing after `end` is lost to the next call. With an empty
    // `end` it reads until the other side closes. The text returned includes `end`.
    static std::string ReadUntil(int socket, std::string_view end) {
        std::string text;
        for (char letter = 0; (end.empty() || !text.ends_with(end)) && recv(socket, &letter, 1, 0) == 1;) {
            text += letter;
        }
        return text;
    }

    // MSG_NOSIGNAL turns writing to a client that has gone into a plain error; otherwise SIGPIPE
    // could end the whole test program.
    static void Say(int socket, const std::string& text) { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }

    void Serve() {
        const int control = accept(_listener, nullptr, nullptr);
        Say(control, _replies[""] + "\r\n");
        // Even a blank command holds its line break, so an empty text means that the client has
        // hung up.
        for (std::string line; !(line = ReadUntil(control, "\r\n")).empty();) {
            _heard.push_back(line.substr(0, line.size() - 2));
            const std::string command = line.substr(0, line.find_first_of(" \r"));
            // The script is asked before the transfers, so a reply such as "550 None" for RETR
            // refuses it without waiting for a data connection.
            if (_replies.contains(command)) {
                Say(control, _replies[command] + "\r\n");
            } else if (command == "RETR" || command == "NLST") {
                SendData(control);
            } else if (command == "STOR" || command == "APPE") {
                ReceiveData(control);
            } else {
                Say(control, "250 Done\r\n");
            }
        }
        close(control);
    }

    void SendData(int control) const {
        // Blocks until the client has connected for data, and only then is the transfer answered.
        // A client that waited for the answer first would hang.
        const int data = accept(_dataListener, nullptr, nullptr);
        Say(data, _download);
        Say(control, "150 Here\r\n226 Sent\r\n");
        if (_stalls) {
            // Returns once the client gives up and closes its end, so a stalled session still
            // finishes.
            ReadUntil(data, "");
        }
        close(data);
    }

    void ReceiveData(int control) {
        const int data = accept(_dataListener, nullptr, nullptr);
        Say(control, "150 Send it\r\n");
        _heard.push_back(ReadUntil(data, ""));
        close(data);
        Say(control, "226 Got it\r\n");
    }

    Replies _replies;
    std::string _download;
    bool _stalls;
    int _listener = Listen();
    int _dataListener = Listen();
    std::vector<std::string> _heard;
    std::thread _thread;
};

}  // namespace zemlin
