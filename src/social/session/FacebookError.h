#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ValueMap;
}  // namespace engine

namespace zemlin {

/// What the social network's SDK reports when something fails, as its native side sends it.
struct FacebookError {
    ENGINE_NESTED_ENUM(Category, INVALID = 0, AUTHENTICATION_RETRY = 1, AUTHENTICATION_REOPEN_SESSION = 2,
                       PERMISSION = 3, SERVER = 4, THROTTLING = 5, CANCELED = 6, OTHER = 7, BAD_REQUEST = 8,
                       CLIENT = 9);

    static constexpr std::int32_t INVALID_HTTP_STATUS_CODE = -1;
    static constexpr std::int32_t INVALID_ERROR_CODE = -1;

    FacebookError() = default;
    /// Each key that is present overwrites its field; an unknown category leaves `INVALID`. Throws `FormatError` for
    /// a code that is no integer or a "shouldnotifyuser" that is no boolean.
    explicit FacebookError(const ValueMap& error);

    /// Ten lines, for the log.
    std::string ToString() const;

    Category category = Category::INVALID;
    std::int32_t requestStatusCode = INVALID_HTTP_STATUS_CODE;
    std::int32_t errorCode = INVALID_ERROR_CODE;
    std::int32_t subErrorCode = INVALID_ERROR_CODE;
    std::optional<std::string> errorType;
    std::optional<std::string> errorMessage;
    bool shouldNotifyUser = false;
    std::optional<std::string> userActionMessage;
    std::optional<std::string> exceptionType;
    std::optional<std::string> exceptionMessage;
};

}  // namespace zemlin
