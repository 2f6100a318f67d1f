#pragma once

#include <memory>
#include <string>

#include "Misbehaviour.h"

namespace zemlin::backend {

struct ServerCertificate;

/// The hosts that are served in this process, over HTTPS on 127.0.0.1. A game that forwards its served hosts here keeps
/// the name of each in its "Host" header, and that decides who answers.
class HttpsFront {
public:
    /// Port 0 takes any free one. Throws `IoError` if the port is taken.
    HttpsFront(const ServerCertificate& certificate, int port, Misbehaviour misbehaviour = {});
    ~HttpsFront();

    int Port() const { return _port; }
    std::string Url() const;

    /// Serves on other threads until `Stop`. Each request is written to standard output as it is answered.
    void Start();
    void Stop();

private:
    struct Server;
    std::unique_ptr<Server> _server;
    int _port = 0;
};

}  // namespace zemlin::backend
