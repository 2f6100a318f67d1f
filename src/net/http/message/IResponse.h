#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Bytes.h"
#include "net/http/message/Headers.h"

namespace zemlin {

ENGINE_ENUM(ResponseCategory, Unknown, Informational, Successful, Redirection, ClientError, ServerError);

/// What a server answered, whatever its status.
class IResponse {
public:
    virtual ~IResponse() = default;

    virtual int status() const = 0;
    /// The reason phrase.
    virtual const std::string& message() const = 0;
    virtual const std::optional<Bytes>& bytes() const = 0;
    virtual const Headers& headers() const = 0;
    virtual ResponseCategory category() const = 0;
};

}  // namespace zemlin
