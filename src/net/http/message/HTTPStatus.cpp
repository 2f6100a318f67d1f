#include "net/http/message/HTTPStatus.h"

namespace zemlin {

std::string HTTPStatus::ToString(int status) {
    static constexpr std::pair<int, const char*> PHRASES[] = {
        {CONTINUE, "Continue"},
        {SWITCHING_PROTOCOLS, "Switching Protocols"},
        {OK, "OK"},
        {CREATED, "Created"},
        {ACCEPTED, "Accepted"},
        {NON_AUTHORITATIVE_INFORMATION, "Non-Authoritative Information"},
        {NO_CONTENT, "No Content"},
        {RESET_CONTENT, "Reset Content"},
        {PARTIAL_CONTENT, "Partial Content"},
        {MULTIPLE_CHOICES, "Multiple Choices"},
        {MOVED_PERMANENTLY, "Moved Permanently"},
        {FOUND, "Found"},
        {SEE_OTHER, "See Other"},
        {NOT_MODIFIED, "Not Modified"},
        {USE_PROXY, "Use Proxy"},
        {TEMPORARY_REDIRECT, "Temporary Redirect"},
        {BAD_REQUEST, "Bad Request"},
        {UNAUTHORIZED, "Unauthorized"},
        {PAYMENT_REQUIRED, "Payment Required"},
        {FORBIDDEN, "Forbidden"},
        {NOT_FOUND, "Not Found"},
        {METHOD_NOT_ALLOWED, "Method Not Allowed"},
        {NOT_ACCEPTABLE, "Not Acceptable"},
        {PROXY_AUTHENTICATION_REQUIRED, "Proxy Authentication Required"},
        {REQUEST_TIMEOUT, "Request Time-out"},
        {CONFLICT, "Conflict"},
        {GONE, "Gone"},
        {LENGTH_REQUIRED, "Length Required"},
        {PRECONDITION_FAILED, "Precondition Failed"},
        {REQUEST_ENTITY_TOO_LARGE, "Request Entity Too Large"},
        {REQUEST_URI_TOO_LONG, "Request-URI Too Long"},
        {UNSUPPORTED_MEDIA_TYPE, "Unsupported Media Type"},
        {REQUESTED_RANGE_NOT_SATISFIABLE, "Requested range not satisfiable"},
        {EXPECTATION_FAILED, "Expectation Failed"},
        {INTERNAL_SERVER_ERROR, "Internal Server Error"},
        {NOT_IMPLEMENTED, "Not Implemented"},
        {BAD_GATEWAY, "Bad Gateway"},
        {SERVICE_UNAVAILABLE, "Service Unavailable"},
        {GATEWAY_TIMEOUT, "Gateway Time-out"},
        {HTTP_VERSION_NOT_SUPPORTED, "HTTP Version not supported"},
    };
    for (const auto& [code, phrase] : PHRASES) {
        if (code == status) {
            return phrase;
        }
    }
    return "Unknown " + std::to_string(status);
}

}  // namespace zemlin
