#pragma once

#include <string>
#include <vector>

#include "storage/logging/LogSettings.h"

namespace zemlin {

struct RuntimeSettings {
    static void Describe(TypeBuilder<RuntimeSettings>& type);

    bool IsFinalBuild = false;  ///< A release or a release candidate.
};

/// Of the developers' build-size tool.
struct BuildSizeMonitorSettings {
    static void Describe(TypeBuilder<BuildSizeMonitorSettings>& type);

    std::string ProjectId;
    std::string BaseLine;
    std::string Server = "http://build.invalid:8080";
};

/// Of the developers' component-archive tool.
struct ComponentsManagerSettings {
    static void Describe(TypeBuilder<ComponentsManagerSettings>& type);

    std::vector<std::string> _componentZipPath{"components/{0}"};
};

/// The settings that are built into the game as JSON resources. They are read on the first use of any section.
class StaticSettings {
public:
    static void Describe(TypeBuilder<StaticSettings>& type);

    static const Shared<BuildSizeMonitorSettings>& BuildSizeMonitor();
    static const Shared<ComponentsManagerSettings>& ComponentsManager();
    static const Shared<LogSettings>& Log();
    static const Shared<RuntimeSettings>& Runtime();

    static inline bool active = false;
};

}  // namespace zemlin
