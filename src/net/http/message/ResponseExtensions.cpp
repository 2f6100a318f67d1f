#include "net/http/message/ResponseExtensions.h"

#include "engine/render/Texture.h"
#include "engine/runtime/Errors.h"
#include "net/http/message/Util.h"

namespace zemlin {

bool IsJson(const IResponse& response) {
    const std::string type = response.headers()["Content-Type"];
    return Text::Contains(type, "json") || Text::Contains(type, "javascript");
}

bool IsBson(const IResponse& response) {
    return Text::Contains(response.headers()["Content-Type"], "application/bson");
}

bool IsTexture(const IResponse& response) {
    const std::string type = response.headers()["Content-Type"];
    return type == "image/jpeg" || type == "image/png";
}

std::optional<std::string> AsString(const IResponse& response) {
    return Util::ContentAsString(response.bytes(), response.headers(), Util::ALL_CHARS);
}

Ref<Texture> AsTexture(const IResponse& response) {
    const std::optional<Bytes>& file = response.bytes();
    return file && !file->empty() ? Texture::FromFileBytes(*file) : nullptr;
}

Boxed ParseJson(const IResponse& response, const Type& type, const IJsonSerializer& serializer) {
    const std::string json = AsString(response).value_or("");
    if (json.empty()) {
        throw FormatError("Response data is null or empty.");
    }
    return FromJson(serializer, type, json);
}

Boxed ParseBson(const IResponse& response, const Type& type, const IBsonSerializer& serializer) {
    if (!response.bytes()) {
        throw FormatError("Response bytes are null.");
    }
    return FromBson(serializer, type, *response.bytes());
}

}  // namespace zemlin
