#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "engine/runtime/Event.h"

namespace engine {

struct NativeCall {
    enum class Kind { Constructor, Method, StaticMethod, FieldWrite };

    Kind kind = Kind::Method;
    std::string className;
    std::string member;  ///< Empty for a constructor.
    ValueList arguments;
};

/// The native side's end of the bridge. The game calls in through `NativeObject`; stand-ins answer with the classes
/// that they declare through `NativeClass`, and reply with messages.
class NativeBridge {
public:
    using Script = Delegate<Value(const ValueList& arguments)>;

    /// Queues a call of `handler` on the components of the oldest active scene object of that name. From any thread.
    static void Post(std::string objectName, std::string handler, std::string text = {});

    /// Delivers, in order, what was posted before this call. The frame does it first of all.
    static void DeliverMessages();

    /// Raised before each call is answered, for tests to record.
    static Event<const NativeCall&>& OnCall();

    /// Lets a test answer a method in place of its class. A null script gives the method back.
    static void SetScript(std::string_view className, std::string_view method, Script script);
};

}  // namespace engine
