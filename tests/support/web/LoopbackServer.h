#pragma once

#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "support/ScratchFolder.h"

namespace engine {

/// A real server on a free port of this machine.
class LoopbackServer {
public:
    /// With a `certifiedAddress` it speaks TLS, under a self-signed certificate for that IP address.
    explicit LoopbackServer(const httplib::Server::Handler& handler, const std::string& certifiedAddress = {});
    ~LoopbackServer();

    const std::string& Url() const { return _url; }
    std::string CertificateFile() const { return _folder / "certificate.pem"; }

private:
    ScratchFolder _folder;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::string _url;
};

}  // namespace engine
