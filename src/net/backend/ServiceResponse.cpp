#include "net/backend/ServiceResponse.h"

#include <fmt/core.h>

#include "engine/runtime/text/Text.h"
#include "net/http/message/ResponseExtensions.h"
#include "net/http/request/IRequest.h"

namespace zemlin {
namespace {

/// The envelope, whatever its result is.
struct ErrorEnvelope {
    static void Describe(TypeBuilder<ErrorEnvelope>& type) { type.Field("error", &ErrorEnvelope::error); }

    std::optional<Backend::Error> error;
};

}  // namespace

void Backend::Error::Describe(TypeBuilder<Error>& type) {
    type.Field("category", &Error::category)
        .Field("code", &Error::code)
        .Field("message", &Error::message)
        .Field("exception", &Error::exception)
        .Field("info", &Error::info);
}

ErrorCategory Backend::Error::GetErrorCategory(std::string_view category) {
    // Not `TryParseEnum`, which also takes numbers and lists of names.
    for (const ErrorCategory member : EnumValues<ErrorCategory>()) {
        if (Text::EqualsIgnoringCase(category, EnumName(member))) {
            return member;
        }
    }
    return ErrorCategory::Unknown;
}

std::string Backend::Error::ToString() const {
    const std::string text = fmt::format("{} error {}: {}", category, code, message);
    return exception ? fmt::format("{} ({})", text, *exception) : text;
}

std::optional<Backend::Error> GetServiceError(const IRequest& request, const IJsonSerializer& jsonSerializer) {
    ErrorEnvelope envelope;
    if (!request.isSuccessful() && request.response()) {
        TryParseJson(*request.response(), envelope, jsonSerializer);
    }
    return envelope.error;
}

}  // namespace zemlin
