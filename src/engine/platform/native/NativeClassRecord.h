#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/native/NativeBridge.h"

namespace engine {

/// One class of the native side, without its C++ types. `NativeClass` fills it in.
struct NativeClassRecord {
    /// `self` is the instance; a constructor sets it, and a static method gets none.
    using Body = Delegate<Value(std::shared_ptr<void>& self, const ValueList& arguments)>;

    struct Entry {
        NativeCall::Kind kind;
        std::string name;
        std::size_t argumentCount;  ///< Tells overloads apart.
        Body body;
    };

    /// Replaces any class of that name; its existing instances keep the old one.
    static NativeClassRecord& Declare(std::string name);

    std::string name;
    std::vector<Entry> entries;
};

}  // namespace engine
