#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A mark on a setting that only developers' builds need. A section so marked is not read again in a final build.
struct DebugSettingAttribute {};

class ISettingsProvider {
public:
    virtual ~ISettingsProvider() = default;
    virtual Boxed ReflectionGetSettings(const Type& sectionType) = 0;
};

/// Fills the sections of `StaticSettings` from the JSON resources in the folder "Settings". Whatever is missing there
/// keeps its default.
class SettingsEngine {
public:
    /// Only the first call does anything, even if it throws.
    static void Load();
    /// Replaces the sections with new objects.
    static void Reload();

    /// That of the last load, if any.
    static Shared<ISettingsProvider> GetSettingsProvider();
    static std::optional<std::string> ReadFileText(const std::string& name);

    // The game never writes its settings.
    static void Save();
    static void Backup() {}
    static void Restore() {}
};

class SettingsHelper {
public:
    static std::vector<const Member*> GetAllSerializedFieldsStatic(const Type& rootType);
    static bool ShouldSerializeField(const Member& field);
};

}  // namespace zemlin
