#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct SingletonException : Error {
    using Error::Error;

    /// `fault` completes "Singleton Name ...".
    static SingletonException ForConstructor(const std::type_info& type, const char* fault);
};

/// The base of a plain class with one instance, made on first use from any thread and never destroyed. `T` has one
/// private constructor without parameters, and befriends `Singleton<T>`.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if constexpr (std::is_default_constructible_v<T>) {
            throw SingletonException::ForConstructor(typeid(T), "has a public constructor");
        } else if constexpr (!requires { new T(); }) {
            throw SingletonException::ForConstructor(typeid(T), "constructor has parameters");
        } else {
            static constinit FirstUse<Holder> holder;
            return *holder->instance;
        }
    }

    static T& GetInstance() { return Instance(); }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    /// Runs once, when `Instance` already answers.
    virtual void Initialize() {}

private:
    static T* Construct() { return new T(); }

    struct Holder {
        void Initialize() { static_cast<Singleton*>(instance)->Initialize(); }

        T* instance = Construct();
    };
};

}  // namespace zemlin
