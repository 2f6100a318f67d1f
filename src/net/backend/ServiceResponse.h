#pragma once

#include <optional>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IJsonSerializer;
class IRequest;

ENGINE_ENUM(ErrorCategory, Unknown, HTTP, TarvoAuth, CloudSave, Notifications, OnlineSettings, Statistics);

namespace Backend {

/// Why a call to a backend service failed, in the server's words or the device's.
struct Error {
    static void Describe(TypeBuilder<Error>& type);
    static ErrorCategory GetErrorCategory(std::string_view category);

    ErrorCategory GetErrorCategory() const { return GetErrorCategory(category); }
    std::string ToString() const;

    std::string category;
    int code = 0;  ///< Within the category. For "HTTP" it is the status, or 0 without a response.
    std::string message;
    std::optional<std::string> exception;
    std::optional<OrderedMap<std::string, std::string>> info;
};

}  // namespace Backend

/// The envelope of every backend reply.
template <class T>
struct ServiceResponse {
    static void Describe(TypeBuilder<ServiceResponse>& type) {
        type.Field("result", &ServiceResponse::result).Field("error", &ServiceResponse::error);
    }

    Shared<T> result;
    std::optional<Backend::Error> error;
};

class TarvoBackendException : public engine::Error {
public:
    explicit TarvoBackendException(const std::string& message) : Error(message) {}
    explicit TarvoBackendException(const Backend::Error& error) : Error(error.ToString()), backendError(error) {}

    std::optional<Backend::Error> backendError;
};

/// The error in the reply to a failed request. None if it succeeded, or if its reply is no envelope.
std::optional<Backend::Error> GetServiceError(const IRequest& request, const IJsonSerializer& jsonSerializer);

}  // namespace zemlin
