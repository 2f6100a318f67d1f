#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Component;

/// A field through which content names a handler to call: `onClick = { call("Popup", "Close") }`. The baker finds the
/// component that has the handler, and checks the argument against its parameter.
struct BoundHandler {
    static void Describe(TypeBuilder<BoundHandler>& type);

    /// Does nothing once the target is gone. A handler that takes an object, and was given no argument, gets `sender`.
    void Call(Ref<Object> sender = nullptr) const;

    Ref<Component> target;
    std::string handler;
    Value argument;
    Ref<Object> objectArgument;  ///< In place of `argument`, where the parameter is an object.
};

}  // namespace engine
