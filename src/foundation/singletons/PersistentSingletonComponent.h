#pragma once

#include "engine/scene/Scene.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base of a component whose first copy stays, while any later one destroys its object.
template <class T>
class PersistentSingletonComponent : public Component {
public:
    /// Never makes one.
    static Ref<T> instance() { return _instance; }
    static bool instanceExists() { return static_cast<bool>(_instance); }

protected:
    void WhenStarted() override { _skipOnLevelWasLoaded = false; }

    void WhenDestroyed() override {
        if (_instance == this) {
            _instance = nullptr;
            OnPersistentSingletonDestroyed();
        }
    }

    virtual void OnPersistentSingletonAwake() {}
    virtual void OnPersistentSingletonDestroyed() {}
    /// For each scene after the one that it was created with.
    virtual void OnSceneSwitched() {}
    virtual void OnAwakeOrSwitch() {}

private:
    void WhenCreated() final {
        if (_instance) {
            Destroy(Owner());
            return;
        }
        _instance = static_cast<T*>(this);
        OnPersistentSingletonAwake();
        OnAwakeOrSwitch();
        _skipOnLevelWasLoaded = true;
        Scene::OnLoaded.Add(this, &PersistentSingletonComponent::OnSceneLoaded);
    }

    void OnSceneLoaded(const std::string& /*name*/) {
        if (!_skipOnLevelWasLoaded && _instance == this) {
            OnSceneSwitched();
            OnAwakeOrSwitch();
        }
    }

    static constinit inline Ref<T> _instance;
    bool _skipOnLevelWasLoaded = false;
};

}  // namespace zemlin
