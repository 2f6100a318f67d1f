#include "foundation/singletons/SingletonComponent.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/singletons/SingletonComponentManager.h"
#include "storage/settings/StaticSettings.h"

namespace zemlin {

namespace {

/// The object flags of a copy that is no part of any scene: hidden, locked, never saved and never unloaded.
constexpr int HIDE_AND_DONT_SAVE = 61;
constexpr std::string_view TEMPLATE_EXTENSION = ".prefab";

}  // namespace

void SingletonComponentBase::Describe(TypeBuilder<SingletonComponentBase>& type) {
    type.Base<Component>();
}

Ref<SceneObject> SingletonComponentBase::InstantiateSceneObjectFromPath(std::string_view path) {
    const std::size_t stemLength = path.size() - std::min(path.size(), TEMPLATE_EXTENSION.size());
    if (Text::EqualsIgnoringCase(path.substr(stemLength), TEMPLATE_EXTENSION)) {
        LogWarningFormat("Using the template path '{0}' in place of '{1}'. Please fix the path.",
                         path.substr(0, stemLength), path);
        path = path.substr(0, stemLength);
    }
    const auto original = Resources::Load<SceneObject>(path);
    if (!original) {
        LogErrorFormat(
            "The path '{0}' is not valid. A template must lie among the resources, and be named relative to them.",
            path);
        return nullptr;
    }
    return engine::Instantiate(original);
}

InstanceId SingletonComponentBase::ID() const {
    return Node().Id();
}

std::string SingletonComponentBase::ToString() const {
    const std::string& name = Slot().InstanceType().Name();
    if (!IsAlive() || IsDestroyed) {
        return Format("[{0} (IsDestroyed={1})]", name, IsDestroyed);
    }
    if (const PrefabPathAttribute* used = Slot().UsedTemplate()) {
        return Format("[{0} (ID={1}, IsSavedInHierarchy={2}, Path={3})]", name, ID(), IsSavedInHierarchy(), used->Path);
    }
    return Format("[{0} (ID={1}, IsSavedInHierarchy={2})]", name, ID(), IsSavedInHierarchy());
}

bool SingletonComponentBase::IsSavedInHierarchy() const {
    return IsAlive() && (Owner().Flags() & HIDE_AND_DONT_SAVE) != HIDE_AND_DONT_SAVE;
}

void SingletonComponentBase::SetIsSavedInHierarchy(bool isSaved) {
    Owner().SetFlags(isSaved ? Owner().Flags() & ~HIDE_AND_DONT_SAVE : HIDE_AND_DONT_SAVE);
    LogFormat(1, "Just Set IsSavedInHierarchy={0} which is the same as flags={1}", isSaved,
              Owner().Flags() & HIDE_AND_DONT_SAVE);
}

Ref<SingletonComponentBase> SingletonComponentBase::GetInstance() const {
    return Slot().Get();
}

Ref<SingletonComponentBase> SingletonComponentBase::BaseInitialization() {
    if (!_isSingletonInitializing && !_isSingletonInitialized) {
        _isSingletonInitializing = true;
        const ScopeExit finish([this] { _isSingletonInitializing = false; });
        Initialization();
        SubclassInitialize();
    }
    return Slot().Current();
}

void SingletonComponentBase::WhenDestroyed() {
    LogFormat(1, "Singleton {0} is going, IsDestroyed={1}", *this, IsDestroyed);
    IsDestroyed = true;
    if (SingletonComponentManager::IsInstantiated()) {
        SingletonComponentManager::Instance().UnregisterSingleton(this);
    }
}

bool SingletonComponentBase::IsLogged(int level) {
    return StaticSettings::Log()->GetLogLevel(LogCategoryName) >= level;
}

void SingletonComponentBase::WriteMessage(std::string_view text) {
    Console::Message(text);
}

void SingletonComponentBase::WriteWarning(std::string_view text) {
    Console::Warning(text);
}

void SingletonComponentBase::WriteError(std::string_view text) {
    Console::Error(text);
}

void SingletonComponentBase::Initialization() {
    const auto logCheck = [this](std::string_view format) {
        const auto instance = Slot().Current();
        LogFormat(2, format, instance ? instance->ToString() : "",
                  SingletonComponentManager::Instance().GetSingletonCount());
    };
    LogFormat(3, "Start of... Singleton<{0}>.Initialization()", *this);
    _isSingletonInitialized = true;
    LogFormat(2, "Singleton<{0}>.Initialization - IsInitialized={1}", *this, _isSingletonInitialized);

    logCheck("CheckInstance() Before. _instance:{0} countOfAll:{1} ");
    if (const auto instance = GetInstance(); instance && instance != this) {
        Slot().DestroyNewMeOrOldInstance(*this, *instance);
    }
    logCheck("CheckInstance() After. _instance:{0} countOfAll:{1} ");
    LogFormat(3, "End of... Singleton<{0}>.Initialization()", *this);
}

}  // namespace zemlin
