#pragma once

#include "net/http/message/HTTPStatus.h"
#include "net/http/message/IResponse.h"
#include "net/http/message/Util.h"

namespace zemlin {

class Response : public IResponse {
public:
    Response(int status, std::string message, Headers headers, std::optional<Bytes> bytes)
        : _status(status), _message(std::move(message)), _bytes(std::move(bytes)), _headers(std::move(headers)) {}
    Response(Headers headers, std::optional<Bytes> bytes)
        : Response(HTTPStatus::OK, "OK", std::move(headers), std::move(bytes)) {}

    int status() const override { return _status; }
    const std::string& message() const override { return _message; }
    const std::optional<Bytes>& bytes() const override { return _bytes; }
    const Headers& headers() const override { return _headers; }
    ResponseCategory category() const override { return Util::GetResponseCategory(_status); }

protected:
    int _status;
    std::string _message;
    std::optional<Bytes> _bytes;
    Headers _headers;
};

}  // namespace zemlin
