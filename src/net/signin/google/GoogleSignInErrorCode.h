#pragma once

namespace zemlin {

/// The status codes that Google's sign-in reports.
struct GoogleSignInErrorCode {
    static constexpr int SUCCESS = 0;
    static constexpr int SERVICE_MISSING = 1;
    static constexpr int SERVICE_VERSION_UPDATE_REQUIRED = 2;
    static constexpr int SERVICE_DISABLED = 3;
    static constexpr int SIGN_IN_REQUIRED = 4;  ///< A silent sign-in for a player who never signed in.
    static constexpr int INVALID_ACCOUNT = 5;
    static constexpr int RESOLUTION_REQUIRED = 6;
    static constexpr int NETWORK_ERROR = 7;
    static constexpr int INTERNAL_ERROR = 8;
    static constexpr int SERVICE_INVALID = 9;
    static constexpr int DEVELOPER_ERROR = 10;
    static constexpr int CANCELED = 13;
    static constexpr int TIMEOUT = 14;
    static constexpr int INTERRUPTED = 15;
    static constexpr int API_UNAVAILABLE = 16;
    static constexpr int SIGN_IN_FAILED = 17;
    static constexpr int SERVICE_UPDATING = 18;
    static constexpr int SERVICE_MISSING_PERMISSION = 19;
    static constexpr int RESTRICTED_PROFILE = 20;
    static constexpr int DRIVE_EXTERNAL_STORAGE_REQUIRED = 1500;
    static constexpr int SIGN_IN_CANCELLED = 12501;  ///< The player closed Google's prompt.
};

/// Why the connection to the sign-in service was suspended.
struct GoogleSignInConnectionSuspendedCause {
    static constexpr int CAUSE_SERVICE_DISCONNECTED = 1;
    static constexpr int CAUSE_NETWORK_LOST = 2;
};

}  // namespace zemlin
