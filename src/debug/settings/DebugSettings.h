#pragma once

#include <optional>
#include <vector>

#include "foundation/singletons/SingletonComponent.h"
#include "net/device/DeviceInfo.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// The developers' switches, as the object of this manager sets them; one made in code starts from the values below.
/// Only a build with the debug settings on may use them: in any other, every property throws "Use of DebugSetting not
/// allowed", so that a release never depends on one. Callers ask `IsAllowed` first. Main thread only.
class DebugSettings : public SingletonComponent<DebugSettings> {
public:
    static void Describe(TypeBuilder<DebugSettings>& type);

    static bool IsAllowed();

    /// The scene-view window may move its camera freely.
    static bool UnlockedSceneCamera();
    static void SetUnlockedSceneCamera(bool unlocked);
    /// Nothing that the runner touches hurts it.
    static bool CharacterInvincible();
    static void SetCharacterInvincible(bool invincible);
    static bool DontUseBaseBundleInEditor();
    static void SetDontUseBaseBundleInEditor(bool value);
    static bool UseManifestsForAssetBundlesInEditor();
    static bool DontUseIdles();
    static void SetDontUseIdles(bool value);
    static bool ForceHighResCharacterTextures();
    static bool OverrideEditorDevicePerformanceLevel();
    static DeviceInfo::PerformanceLevel EditorDevicePerformanceLevel();
    static bool UseDebugZDistanceTargetPosition();
    static void SetUseDebugZDistanceTargetPosition(bool value);
    static bool UseQueuedEnvironmentKinds();
    static void SetUseQueuedEnvironmentKinds(bool value);
    /// Each a kind that the track can lay: no kind of no type, of the empty type or of all types.
    static std::optional<std::vector<EnvironmentKind>> QueuedEnvironmentKinds();
    static void SetQueuedEnvironmentKinds(std::optional<std::vector<EnvironmentKind>> kinds);

private:
    void SubclassInitialize() override;
    static DebugSettings& Allowed();
    void ValidateQueuedEnvironmentKinds();

    bool _unlockedSceneCamera = true;
    bool _characterInvincible = false;
    bool _dontUseAssetBundlesInEditor = true;
    bool _useManifestsForAssetBundlesInEditor = true;
    bool _dontUseIdles = false;
    bool _forceHighResCharacterTextures = false;
    bool _editorDevicePerformanceLevelOverride = false;
    DeviceInfo::PerformanceLevel _editorDevicePerformanceLevel = DeviceInfo::PerformanceLevel::Low;
    bool _useDebugZDistanceTargetPosition = false;
    bool _useQueuedEnvironmentKinds = false;
    std::optional<std::vector<EnvironmentKind>> _queuedEnvironmentKinds;
};

}  // namespace zemlin
