#pragma once

#include <string>
#include <typeinfo>

#include "engine/runtime/text/Format.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class SingletonSlot;

/// A mark on a singleton's type: its instance is a copy of the template at this path.
struct PrefabPathAttribute {
    std::string Path;
};

/// What all singleton components share. Describe a manager with `.Base<SingletonComponentBase>()`.
class SingletonComponentBase : public Component {
public:
    static void Describe(TypeBuilder<SingletonComponentBase>& type);

    static constexpr const char* LogCategoryName = "Utilities";
    static constexpr bool IsShuttingDown = false;

    static Ref<SceneObject> InstantiateSceneObjectFromPath(std::string_view path);

    static void LogFormat(int level, std::string_view format, const auto&... arguments) {
        if (IsLogged(level)) {
            WriteMessage(Format(format, arguments...));
        }
    }
    static void LogWarningFormat(std::string_view format, const auto&... arguments) {
        WriteWarning(Format(format, arguments...));
    }
    static void LogErrorFormat(std::string_view format, const auto&... arguments) {
        WriteError(Format(format, arguments...));
    }

    InstanceId ID() const;
    bool Equals(const Ref<Component>& other) const { return other == this; }
    std::string ToString() const;

    /// True of a copy that was placed in a scene, false of one that `Instance` made.
    virtual bool IsSavedInHierarchy() const;
    virtual void SetIsSavedInHierarchy(bool isSaved);

    bool IsInitialized() const { return _isSingletonInitialized; }
    void SetIsInitialized(bool isInitialized) { _isSingletonInitialized = isInitialized; }

    Ref<SingletonComponentBase> GetInstance() const;
    /// Settles duplicates and runs `SubclassInitialize`, once. Answers the current instance.
    Ref<SingletonComponentBase> BaseInitialization();

    bool IsDestroyed = false;

protected:
    /// Once per component, also on a duplicate that has just lost and is about to be destroyed.
    virtual void SubclassInitialize() {}

    // An override calls these first.
    void WhenCreated() override { BaseInitialization(); }
    void WhenDestroyed() override;

private:
    static bool IsLogged(int level);
    static void WriteMessage(std::string_view text);
    static void WriteWarning(std::string_view text);
    static void WriteError(std::string_view text);

    virtual SingletonSlot& Slot() const = 0;
    void Initialization();

    bool _isSingletonInitialized = false;
    bool _isSingletonInitializing = false;
};

/// The instance of one singleton type, and the rules by which it is found, made and replaced.
class SingletonSlot {
public:
    using Constructor = Ref<Component> (*)(const Type& type);

    constexpr SingletonSlot(const std::type_info& type, Constructor construct) : _type(type), _construct(construct) {}

    static Ref<Component> ConstructOnNewObject(const Type& type);

    const Type& InstanceType() const;
    const PrefabPathAttribute* TemplateMark() const;
    /// Null unless an instance has been made from the template.
    const PrefabPathAttribute* UsedTemplate() const { return _attribute; }

    Ref<SingletonComponentBase> Current() const { return _instance; }
    bool IsInstantiated();
    Ref<SingletonComponentBase> Get();
    void Set(Ref<SingletonComponentBase> value);
    Ref<Component> InstantiateFromPath(std::string_view path) const;

    /// The newer copy wins, unless only the older one was placed in a scene.
    void DestroyNewMeOrOldInstance(SingletonComponentBase& newSingleton, SingletonComponentBase& oldSingleton);

private:
    Ref<SingletonComponentBase> FindInScenes() const;
    void CreateFromTemplate();
    void CreateFromCode();

    const std::type_info& _type;
    Constructor _construct;
    mutable const Type* _description = nullptr;
    const PrefabPathAttribute* _attribute = nullptr;
    Ref<SingletonComponentBase> _instance;
};

/// The base of a manager that lives on a scene object and is made on first use. `T` must be registered.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    /// Found or made, and initialised. None only if its template is missing or faulty.
    static Ref<T> Instance() { return Downcast(TypeSlot().Get()); }
    /// Throws if another live instance is set.
    static void SetInstance(Ref<T> instance) { TypeSlot().Set(instance); }
    /// Adopts a copy that it finds, but never makes one.
    static bool IsInstantiated() { return TypeSlot().IsInstantiated(); }
    static void Instantiate() { TypeSlot().Get(); }

    static Ref<T> InstantiateFromPath(std::string_view path) {
        return TypeSlot().InstantiateFromPath(path).template As<T>();
    }
    /// How an instance without a template is made. `T` may hide it with its own.
    static Ref<Component> Construct(const Type& type) { return SingletonSlot::ConstructOnNewObject(type); }

    static bool HasPrefabPathAttribute() { return GetPrefabPathAttribute() != nullptr; }
    static const PrefabPathAttribute* GetPrefabPathAttribute() { return TypeSlot().TemplateMark(); }

private:
    static Ref<T> Downcast(const Ref<SingletonComponentBase>& instance) { return static_cast<T*>(instance.Get()); }

    static SingletonSlot& TypeSlot() {
        static constinit SingletonSlot slot(typeid(T),
                                            [](const Type& type) -> Ref<Component> { return T::Construct(type); });
        return slot;
    }

    SingletonSlot& Slot() const final { return TypeSlot(); }
};

}  // namespace zemlin
