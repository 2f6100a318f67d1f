#include "HttpsFront.h"

#include <algorithm>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "ServerCertificate.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"

namespace zemlin::backend {
namespace {

using namespace engine;

constexpr int NOT_FOUND = 404;
constexpr int BAD_GATEWAY = 502;
constexpr const char* LOOPBACK = "127.0.0.1";

/// What httplib adds to the headers of its own accord, and the headers that it writes again itself.
constexpr std::string_view LEFT_OUT[] = {"REMOTE_ADDR",    "REMOTE_PORT",       "LOCAL_ADDR", "LOCAL_PORT",
                                         "Content-Length", "Transfer-Encoding", "Connection"};

bool IsLeftOut(std::string_view name) {
    return std::ranges::any_of(LEFT_OUT, [&](std::string_view left) { return Text::EqualsIgnoringCase(left, name); });
}

WebRequest Asked(const httplib::Request& request, const std::optional<std::string>& body) {
    WebRequest asked{.url = "https://" + request.get_header_value("Host") + request.target, .method = request.method};
    for (const auto& [name, value] : request.headers) {
        // httplib has undone the body's encoding by the time the body is read.
        if (!IsLeftOut(name) && !Text::EqualsIgnoringCase(name, "Content-Encoding")) {
            asked.headers.Add(name, value);
        }
    }
    if (body) {
        asked.body = ToBytes(*body);
    }
    return asked;
}

/// Sends the head with the whole length and half the body, then breaks the connection off.
void CutOff(httplib::Response& response, std::string body, const std::string& type) {
    const std::size_t length = body.size();
    response.set_content_provider(length, type,
                                  [body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

/// Megabyte after megabyte of padding, until the client hangs up.
void SendEndlessly(httplib::Response& response, const std::string& type) {
    response.set_chunked_content_provider(type, [](std::size_t, httplib::DataSink& sink) {
        static const std::string padding(std::size_t{1} << 20, ' ');
        return sink.write(padding.data(), padding.size());
    });
}

/// Made once, on first use: deflating half a gigabyte takes a moment.
const std::string& GzipBomb() {
    static const std::string bomb(AsText(Deflate(Bytes(GZIP_BOMB_BYTES, 0), DeflateFormat::Gzip, 9)));
    return bomb;
}

void Answer(const httplib::Request& request, const std::optional<std::string>& body, httplib::Response& response,
            const Misbehaviour& serving) {
    const Misbehaviour misbehaviour =
        serving.Spoils(request.get_header_value("Host") + request.path) ? serving : Misbehaviour();
    if (misbehaviour.delaySeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(misbehaviour.delaySeconds));
    }
    const std::optional<WebReply> reply = Web::Answer(Asked(request, body));
    if (!reply) {
        response.status = NOT_FOUND;
        response.set_content(fmt::format("Nothing is served at '{}'.\n", request.get_header_value("Host")),
                             "text/plain");
        return;
    }
    response.status = reply->Arrived() ? reply->code : BAD_GATEWAY;
    if (misbehaviour.fault == Misbehaviour::Fault::NotFound) {
        response.status = NOT_FOUND;
    }
    for (const auto& [name, value] : reply->headers) {
        if (!IsLeftOut(name) && !Text::EqualsIgnoringCase(name, "Content-Type")) {  // That comes with the content.
            response.headers.emplace(name, value);
        }
    }
    const std::string type = reply->headers.Find("Content-Type").value_or("application/octet-stream");
    if (misbehaviour.fault == Misbehaviour::Fault::Cut) {
        CutOff(response, std::string(reply->Text()), type);
        return;
    }
    if (misbehaviour.fault == Misbehaviour::Fault::Endless) {
        SendEndlessly(response, type);
        return;
    }
    if (misbehaviour.fault == Misbehaviour::Fault::GzipBomb) {
        // A type that httplib leaves alone, so that it doesn't compress the bomb a second time.
        response.set_header("Content-Encoding", "gzip");
        response.set_content(GzipBomb(), "application/octet-stream");
        return;
    }
    response.set_content(Spoiled(std::string(reply->Text()), misbehaviour.fault), type);
}

/// Left to itself, httplib would wait for the connection to close to read a body whose length is not stated, where a
/// request without a length has no body at all.
void AnswerWithBody(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read,
                    const Misbehaviour& misbehaviour) {
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        Answer(request, std::nullopt, response, misbehaviour);
        return;
    }
    std::string body;
    read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return true;
    });
    Answer(request, body, response, misbehaviour);
}

void Note(const httplib::Request& request, const httplib::Response& response) {
    fmt::print("{} {} {}{}\n", response.status, request.method, request.get_header_value("Host"), request.path);
    std::fflush(stdout);
}

}  // namespace

struct HttpsFront::Server {
    Server(const ServerCertificate& certificate, Misbehaviour misbehaving)
        : https(certificate.certificateFile.c_str(), certificate.keyFile.c_str()), misbehaviour(misbehaving) {}

    httplib::SSLServer https;
    const Misbehaviour misbehaviour;
    std::thread listening;
};

HttpsFront::HttpsFront(const ServerCertificate& certificate, int port, Misbehaviour misbehaviour)
    : _server(std::make_unique<Server>(certificate, misbehaviour)) {
    httplib::SSLServer& https = _server->https;
    if (!https.is_valid()) {
        throw IoError("The server's certificate or key can't be read.");
    }
    if (misbehaviour.fault == Misbehaviour::Fault::GzipBomb) {
        GzipBomb();
    }
    const Misbehaviour* const serving = &_server->misbehaviour;
    const auto withoutBody = [serving](const httplib::Request& request, httplib::Response& response) {
        Answer(request, std::nullopt, response, *serving);
    };
    const auto withBody = [serving](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        AnswerWithBody(request, response, read, *serving);
    };
    https.Get(".*", withoutBody);
    https.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody);
    https.Delete(".*", withBody);
    https.set_logger(&Note);
    _port = port == 0 ? https.bind_to_any_port(LOOPBACK) : (https.bind_to_port(LOOPBACK, port) ? port : -1);
    if (_port <= 0) {
        throw IoError(fmt::format("Port {} of {} is taken.", port, LOOPBACK));
    }
}

HttpsFront::~HttpsFront() {
    Stop();
}

std::string HttpsFront::Url() const {
    return fmt::format("https://{}:{}/", LOOPBACK, _port);
}

void HttpsFront::Start() {
    _server->listening = std::thread([https = &_server->https] { https->listen_after_bind(); });
    while (!_server->https.is_running()) {  // A stop before that would be missed, and the thread never end.
        std::this_thread::yield();
    }
}

void HttpsFront::Stop() {
    _server->https.stop();
    if (_server->listening.joinable()) {
        _server->listening.join();
    }
}

}  // namespace zemlin::backend
