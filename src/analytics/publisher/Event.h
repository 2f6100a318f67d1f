#pragma once

#include <string>

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin::Analytics {

/// One of the publisher's events: a short name and a few typed parameters. A null parameter is sent as absent.
struct Event {
    std::string name;
    ValueMap parameters;
};

}  // namespace zemlin::Analytics
