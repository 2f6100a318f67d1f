/*
 * Keeps the developers' switches in one singleton behind a single gate: each static getter and
 * setter goes through Allowed, which throws in a build without debug settings. Start-up works on
 * the fields directly and so does not meet the gate. The queue of environment kinds is also
 * checked for content, at start-up, on each write and on each read.
 */
#include "debug/settings/DebugSettings.h"

#include "data/globals/Globals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "foundation/scene/HierarchyUtility.h"
#include "presentation/quality/DemoVideoModeManager.h"

namespace zemlin {

ENGINE_REGISTER(DebugSettings);

namespace {

void CheckIsAllowed() {
    if (!DebugSettings::IsAllowed()) {
        throw engine::InvalidOperationError("Use of DebugSetting not allowed");
    }
}

/// Low fillers stand in for a kind that no chunk can have.
EnvironmentKind Validated(const EnvironmentKind& kind) {
    const EnvironmentType type = kind.Type();
    const bool layable =
        type != EnvironmentType::None && type != EnvironmentType::Empty && type != EnvironmentType::All;
    return (layable ? kind : EnvironmentKind::FillersLow).GetValidated();
}

}  // namespace

// Some fields are read through properties of another name: _dontUseAssetBundlesInEditor through
// DontUseBaseBundleInEditor, and _editorDevicePerformanceLevelOverride through
// OverrideEditorDevicePerformanceLevel.
void DebugSettings::Describe(TypeBuilder<DebugSettings>& type) {
    type.Base<SingletonComponentBase>()
        .Field("_unlockedSceneCamera", &DebugSettings::_unlockedSceneCamera)
        .Field("_characterInvincible", &DebugSettings::_characterInvincible)
        .Field("_dontUseAssetBundlesInEditor", &DebugSettings::_dontUseAssetBundlesInEditor)
        .Field("_useManifestsForAssetBundlesInEditor", &DebugSettings::_useManifestsForAssetBundlesInEditor)
        .Field("_dontUseIdles", &DebugSettings::_dontUseIdles)
        .Field("_forceHighResCharacterTextures", &DebugSettings::_forceHighResCharacterTextures)
        .Field("_editorDevicePerformanceLevelOverride", &DebugSettings::_editorDevicePerformanceLevelOverride)
        .Field("_editorDevicePerformanceLevel", &DebugSettings::_editorDevicePerformanceLevel)
        .Field("_useDebugZDistanceTargetPosition", &DebugSettings::_useDebugZDistanceTargetPosition)
        .Field("_useQueuedEnvironmentKinds", &DebugSettings::_useQueuedEnvironmentKinds)
        .Field("_queuedEnvironmentKinds", &DebugSettings::_queuedEnvironmentKinds);
}

bool DebugSettings::IsAllowed() {
    return Globals::DEBUG_SETTINGS;
}

// The check comes before the singleton is fetched, so a build without debug settings throws and
// never gets as far as the dereference.
DebugSettings& DebugSettings::Allowed() {
    CheckIsAllowed();
    return *Instance();
}

// Writes the fields directly instead of calling the static setters, which would throw in a build
// without debug settings.
void DebugSettings::SubclassInitialize() {
    if (DemoVideoModeManager::IsEnabled()) {
        _characterInvincible = true;  // A demo video never shows the runner crash.
    }
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::Manual, Keep::LocalPlacement);
    ValidateQueuedEnvironmentKinds();
}

// Overwrites entries in place, so the queue keeps its length and order. No list stays no list, and
// an empty list stays empty.
void DebugSettings::ValidateQueuedEnvironmentKinds() {
    if (_queuedEnvironmentKinds) {
        for (EnvironmentKind& kind : *_queuedEnvironmentKinds) {
            kind = Validated(kind);
        }
    }
}

bool DebugSettings::UnlockedSceneCamera() {
    return Allowed()._unlockedSceneCamera;
}

void DebugSettings::SetUnlockedSceneCamera(bool unlocked) {
    Allowed()._unlockedSceneCamera = unlocked;
}

bool DebugSettings::CharacterInvincible() {
    return Allowed()._characterInvincible;
}

void DebugSettings::SetCharacterInvincible(bool invincible) {
    Allowed()._characterInvincible = invincible;
}

bool DebugSettings::DontUseBaseBundleInEditor() {
    return Allowed()._dontUseAssetBundlesInEditor;
}

void DebugSettings::SetDontUseBaseBundleInEditor(bool value) {
    Allowed()._dontUseAssetBundlesInEditor = value;
}

bool DebugSettings::UseManifestsForAssetBundlesInEditor() {
    return Allowed()._useManifestsForAssetBundlesInEditor;
}

bool DebugSettings::DontUseIdles() {
    return Allowed()._dontUseIdles;
}

void DebugSettings::SetDontUseIdles(bool value) {
    Allowed()._dontUseIdles = value;
}

bool DebugSettings::ForceHighResCharacterTextures() {
    return Allowed()._forceHighResCharacterTextures;
}

bool DebugSettings::OverrideEditorDevicePerformanceLevel() {
    return Allowed()._editorDevicePerformanceLevelOverride;
}

// Returns the level whether or not the override is on; a caller has to read
// OverrideEditorDevicePerformanceLevel as well to know if it applies.
DeviceInfo::PerformanceLevel DebugSettings::EditorDevicePerformanceLevel() {
    return Allowed()._editorDevicePerformanceLevel;
}

bool DebugSettings::UseDebugZDistanceTargetPosition() {
    return Allowed()._useDebugZDistanceTargetPosition;
}

void DebugSettings::SetUseDebugZDistanceTargetPosition(bool value) {
    Allowed()._useDebugZDistanceTargetPosition = value;
}

// The flag and the list are independent: this can be true while there is no list, or an empty one.
bool DebugSettings::UseQueuedEnvironmentKinds() {
    return Allowed()._useQueuedEnvironmentKinds;
}

void DebugSettings::SetUseQueuedEnvironmentKinds(bool value) {
    Allowed()._useQueuedEnvironmentKinds = value;
}

std::optional<std::vector<EnvironmentKind>> DebugSettings::QueuedEnvironmentKinds() {
    DebugSettings& settings = Allowed();
    // The list is checked again here, so a caller gets validated kinds even if the field was
    // written by other means than the setter. What it gets is a copy, and changing that leaves the
    // settings alone.
    settings.ValidateQueuedEnvironmentKinds();
    return settings._queuedEnvironmentKinds;
}

void DebugSettings::SetQueuedEnvironmentKinds(std::optional<std::vector<EnvironmentKind>> kinds) {
    DebugSettings& settings = Allowed();
    // Stored first and then validated in place; passing no value removes the queue.
    settings._queuedEnvironmentKinds = std::move(kinds);
    settings.ValidateQueuedEnvironmentKinds();
}

}  // namespace zemlin
