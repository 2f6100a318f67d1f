#pragma once

#include "storage/mapper/TarvoSerializer.h"

// JSON bodies for the HTTP client, by a mapper with its default options. Requests and responses belong to a layer
// above, so these are templates: each calls the function of the same name that takes a serializer, which the caller
// has in view together with its request or response type.

namespace zemlin {

template <class Request, class Data>
decltype(auto) WithJsonContent(Request&& request, const Data& data) {
    return WithJsonContent(std::forward<Request>(request), data, TarvoSerializer());
}

template <class T, class Response>
T ParseJson(const Response& response) {
    return ParseJson<T>(response, TarvoSerializer());
}

template <class T, class Response>
bool TryParseJson(const Response& response, T& result) {
    return TryParseJson(response, result, TarvoSerializer());
}

}  // namespace zemlin
