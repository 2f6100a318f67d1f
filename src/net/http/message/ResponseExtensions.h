#pragma once

#include "engine/runtime/Ref.h"
#include "net/http/message/IResponse.h"
#include "storage/objects/SerializerExtensions.h"

namespace engine {
class Texture;
}

namespace zemlin {

// By the "Content-Type" header.
bool IsJson(const IResponse& response);
bool IsBson(const IResponse& response);
bool IsTexture(const IResponse& response);

std::optional<std::string> AsString(const IResponse& response);
/// None unless the body is a PNG or JPEG file. For the main thread; the caller destroys it.
Ref<Texture> AsTexture(const IResponse& response);

// These throw `FormatError` without a body, and whatever the serializer throws.
Boxed ParseJson(const IResponse& response, const Type& type, const IJsonSerializer& serializer);
Boxed ParseBson(const IResponse& response, const Type& type, const IBsonSerializer& serializer);

template <class T>
T ParseJson(const IResponse& response, const IJsonSerializer& serializer) {
    return Unbox<T>(ParseJson(response, TypeOf<T>(), serializer));
}

template <class T>
T ParseBson(const IResponse& response, const IBsonSerializer& serializer) {
    return Unbox<T>(ParseBson(response, TypeOf<T>(), serializer));
}

/// A failure empties the result.
template <class T>
bool TryParseJson(const IResponse& response, T& result, const IJsonSerializer& serializer) {
    try {
        result = ParseJson<T>(response, serializer);
        return true;
    } catch (const std::exception&) {
        result = T();
        return false;
    }
}

/// A failure empties the result.
template <class T>
bool TryParseBson(const IResponse& response, T& result, const IBsonSerializer& serializer) {
    try {
        result = ParseBson<T>(response, serializer);
        return true;
    } catch (const std::exception&) {
        result = T();
        return false;
    }
}

}  // namespace zemlin
