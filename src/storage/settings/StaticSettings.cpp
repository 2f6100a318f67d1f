/*
 * Holds the settings sections, describes their fields for reflection and loads them on first use.
 * Each accessor goes through Loaded, which triggers SettingsEngine::Load and then hands out the
 * stored pointer. Load finds the places to fill through the static fields that
 * StaticSettings::Describe registers.
 */
#include "storage/settings/StaticSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "storage/json/JsonAttributes.h"
#include "storage/settings/SettingsEngine.h"

namespace zemlin {

namespace {

// Apart from their loader, so that describing them does not start a load.
struct Sections {
    // Sections start as default objects, so code that runs in the middle of a load, such as the
    // check of IsFinalBuild, finds an object and not a null pointer.
    Shared<BuildSizeMonitorSettings> buildSizeMonitor = MakeShared<BuildSizeMonitorSettings>();
    Shared<ComponentsManagerSettings> componentsManager = MakeShared<ComponentsManagerSettings>();
    Shared<LogSettings> log = MakeShared<LogSettings>();
    Shared<RuntimeSettings> runtime = MakeShared<RuntimeSettings>();
};

// Has no data of its own; it exists so that its first use runs the load.
struct Loader {
    void Initialize() { SettingsEngine::Load(); }
};

// With constinit there is no dynamic initialisation, so static objects elsewhere can use these two
// whatever the order in which they are constructed.
constinit FirstUse<Sections> sections;
constinit FirstUse<Loader> loader;

// The loader is dereferenced only for its effect, and first, so that callers get filled sections.
// A call that comes from within the load gets the sections as they stand at that moment.
Sections& Loaded() {
    *loader;
    return *sections;
}

}  // namespace

void RuntimeSettings::Describe(TypeBuilder<RuntimeSettings>& type) {
    type.Field("IsFinalBuild", &RuntimeSettings::IsFinalBuild);
}

void BuildSizeMonitorSettings::Describe(TypeBuilder<BuildSizeMonitorSettings>& type) {
    type.Field("ProjectId", &BuildSizeMonitorSettings::ProjectId, DebugSettingAttribute())
        .Field("BaseLine", &BuildSizeMonitorSettings::BaseLine, DebugSettingAttribute())
        .Field("Server", &BuildSizeMonitorSettings::Server, DebugSettingAttribute());
}

void ComponentsManagerSettings::Describe(TypeBuilder<ComponentsManagerSettings>& type) {
    type.Field("_componentZipPath", &ComponentsManagerSettings::_componentZipPath, Public(), DebugSettingAttribute());
}

void StaticSettings::Describe(TypeBuilder<StaticSettings>& type) {
    // Registers the address of the shared pointer, not of the object behind it, so that a load can
    // put a new section in its place. Log is read from the file "LogSettings"; Runtime names no
    // file and so comes from an entry of the root file.
    type.StaticField("BuildSizeMonitor", &sections->buildSizeMonitor, SerializeFileAttribute{"BuildSizeMonitor"},
                     DebugSettingAttribute())
        .StaticField("ComponentsManager", &sections->componentsManager, SerializeFileAttribute{"ComponentsManager"},
                     DebugSettingAttribute())
        .StaticField("Log", &sections->log, SerializeFileAttribute{"LogSettings"})
        .StaticField("Runtime", &sections->runtime);
}

// The reference is to the stored pointer, so after a Reload it leads to the new section. Copy the
// pointer to keep hold of the old one.
const Shared<BuildSizeMonitorSettings>& StaticSettings::BuildSizeMonitor() {
    return Loaded().buildSizeMonitor;
}

const Shared<ComponentsManagerSettings>& StaticSettings::ComponentsManager() {
    return Loaded().componentsManager;
}

const Shared<LogSettings>& StaticSettings::Log() {
    return Loaded().log;
}

const Shared<RuntimeSettings>& StaticSettings::Runtime() {
    return Loaded().runtime;
}

}  // namespace zemlin
