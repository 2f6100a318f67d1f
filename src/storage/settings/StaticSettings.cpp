#include "storage/settings/StaticSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "storage/settings/SettingsEngine.h"

namespace zemlin {

namespace {

struct Sections {
    void Initialize() { SettingsEngine::Load(); }

    Shared<BuildSizeMonitorSettings> buildSizeMonitor = MakeShared<BuildSizeMonitorSettings>();
    Shared<ComponentsManagerSettings> componentsManager = MakeShared<ComponentsManagerSettings>();
    Shared<LogSettings> log = MakeShared<LogSettings>();
    Shared<RuntimeSettings> runtime = MakeShared<RuntimeSettings>();
};

constinit FirstUse<Sections> sections;

}  // namespace

void RuntimeSettings::Describe(TypeBuilder<RuntimeSettings>& type) {
    type.Field("IsFinalBuild", &RuntimeSettings::IsFinalBuild);
}

void BuildSizeMonitorSettings::Describe(TypeBuilder<BuildSizeMonitorSettings>& type) {
    type.Field("ProjectId", &BuildSizeMonitorSettings::ProjectId, DebugSetting())
        .Field("BaseLine", &BuildSizeMonitorSettings::BaseLine, DebugSetting())
        .Field("Server", &BuildSizeMonitorSettings::Server, DebugSetting());
}

void ComponentsManagerSettings::Describe(TypeBuilder<ComponentsManagerSettings>& type) {
    type.Field("_componentZipPath", &ComponentsManagerSettings::_componentZipPath, Public(), DebugSetting());
}

// TODO(storage/settings): describe the sections and their files
void StaticSettings::Describe(TypeBuilder<StaticSettings>&) {}

const Shared<BuildSizeMonitorSettings>& StaticSettings::BuildSizeMonitor() {
    return sections->buildSizeMonitor;
}

const Shared<ComponentsManagerSettings>& StaticSettings::ComponentsManager() {
    return sections->componentsManager;
}

const Shared<LogSettings>& StaticSettings::Log() {
    return sections->log;
}

const Shared<RuntimeSettings>& StaticSettings::Runtime() {
    return sections->runtime;
}

}  // namespace zemlin
