#pragma once

namespace zemlin {

/// A mark on a setting that only developers' builds have any use for.
struct DebugSetting {};

class SettingsEngine {
public:
    // TODO(storage/settings): read the sections from their resources
    static void Load() {}
    // TODO(storage/settings): warn that settings cannot be saved
    static void Save() {}
};

}  // namespace zemlin
