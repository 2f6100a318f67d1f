#pragma once

#include <string>

namespace zemlin {

class HTTPStatus {
public:
    static constexpr int CONTINUE = 100;
    static constexpr int SWITCHING_PROTOCOLS = 101;
    static constexpr int OK = 200;
    static constexpr int CREATED = 201;
    static constexpr int ACCEPTED = 202;
    static constexpr int NON_AUTHORITATIVE_INFORMATION = 203;
    static constexpr int NO_CONTENT = 204;
    static constexpr int RESET_CONTENT = 205;
    static constexpr int PARTIAL_CONTENT = 206;
    static constexpr int MULTIPLE_CHOICES = 300;
    static constexpr int MOVED_PERMANENTLY = 301;
    static constexpr int FOUND = 302;
    static constexpr int SEE_OTHER = 303;
    static constexpr int NOT_MODIFIED = 304;
    static constexpr int USE_PROXY = 305;
    static constexpr int TEMPORARY_REDIRECT = 307;
    static constexpr int BAD_REQUEST = 400;
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int PAYMENT_REQUIRED = 402;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int METHOD_NOT_ALLOWED = 405;
    static constexpr int NOT_ACCEPTABLE = 406;
    static constexpr int PROXY_AUTHENTICATION_REQUIRED = 407;
    static constexpr int REQUEST_TIMEOUT = 408;
    static constexpr int CONFLICT = 409;
    static constexpr int GONE = 410;
    static constexpr int LENGTH_REQUIRED = 411;
    static constexpr int PRECONDITION_FAILED = 412;
    static constexpr int REQUEST_ENTITY_TOO_LARGE = 413;
    static constexpr int REQUEST_URI_TOO_LONG = 414;
    static constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
    static constexpr int REQUESTED_RANGE_NOT_SATISFIABLE = 416;
    static constexpr int EXPECTATION_FAILED = 417;
    static constexpr int INTERNAL_SERVER_ERROR = 500;
    static constexpr int NOT_IMPLEMENTED = 501;
    static constexpr int BAD_GATEWAY = 502;
    static constexpr int SERVICE_UNAVAILABLE = 503;
    static constexpr int GATEWAY_TIMEOUT = 504;
    static constexpr int HTTP_VERSION_NOT_SUPPORTED = 505;

    /// The reason phrase.
    static std::string ToString(int status);
};

}  // namespace zemlin
