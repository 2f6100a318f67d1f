#pragma once

#include <optional>
#include <string>

#include "engine/platform/web/WebAddress.h"

namespace engine {

/// How one host is reached at the moment, as `Web` has been told.
struct WebRoute {
    static WebRoute To(const std::string& host);

    bool hasSignal = true;
    bool isInProcess = false;
    double delay = 0;
    std::optional<WebAddress> forwardTo;
    std::string certificateFile;
};

}  // namespace engine
