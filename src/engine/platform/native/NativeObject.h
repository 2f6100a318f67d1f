#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/Value.h"
#include "engine/runtime/Errors.h"

namespace engine {

struct NativeClassRecord;

/// The native side has no such class or field, or no such constructor or method with that many arguments.
struct NativeError : Error {
    using Error::Error;
};

/// The game's handle to an object on the device's native side. Copies share the object. Main thread only.
///
///     NativeObject plugin("com.example.Plugin");
///     const bool ready = plugin.Call("init", {receiverName, 3, true}).AsBool();
///
/// Arguments and results are booleans, numbers, texts, null, and lists and maps of these. An answer that takes time
/// comes later as a message to a scene object: see `NativeBridge`.
class NativeObject {
public:
    static Value CallStatic(std::string_view className, std::string_view method, const ValueList& arguments = {});

    /// No object: using it throws `MissingObjectError`.
    constexpr NativeObject() = default;
    explicit NativeObject(std::string_view className, const ValueList& arguments = {});

    explicit operator bool() const { return _instance != nullptr; }

    Value Call(std::string_view method, const ValueList& arguments = {}) const;
    void SetField(std::string_view field, const Value& value) const;

private:
    const NativeClassRecord& Class() const;

    std::shared_ptr<const NativeClassRecord> _class;
    std::shared_ptr<void> _instance;
};

}  // namespace engine
