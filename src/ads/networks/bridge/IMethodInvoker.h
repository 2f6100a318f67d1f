#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Calls one method by name on a network's native bridge object, the same way on every platform.
class IMethodInvoker {
public:
    virtual ~IMethodInvoker() = default;

    virtual void Call(std::string_view methodName, const ValueList& parameters) = 0;

    /// Only booleans and texts come back from the native side.
    template <class T>
    T Call(std::string_view methodName, const ValueList& parameters) {
        const Value result = CallWithResult(methodName, parameters);
        if constexpr (std::is_same_v<T, bool>) {
            return result.AsBool();
        } else {
            return result.IsNull() ? T() : T(result.AsText());
        }
    }

protected:
    virtual Value CallWithResult(std::string_view methodName, const ValueList& parameters) = 0;
};

}  // namespace zemlin
