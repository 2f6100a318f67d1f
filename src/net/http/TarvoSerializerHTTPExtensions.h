#pragma once

#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "storage/mapper/TarvoSerializer.h"

// JSON bodies, by a mapper with its default options.

namespace zemlin {

inline Shared<IRequest> WithJsonContent(Shared<IRequest> request, AnyDescribed data) {
    return WithJsonContent(std::move(request), data, TarvoSerializer());
}

template <class T>
T ParseJson(const IResponse& response) {
    return ParseJson<T>(response, TarvoSerializer());
}

template <class T>
bool TryParseJson(const IResponse& response, T& result) {
    return TryParseJson(response, result, TarvoSerializer());
}

}  // namespace zemlin
