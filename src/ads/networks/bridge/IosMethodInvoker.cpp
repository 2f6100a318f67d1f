/*
 * Reaches an Objective-C bridge object through static functions of a native library. No native
 * handle is kept: creating and calling both pass the class path, which tells the native side which
 * object is meant. Parameters cross as JSON text, and an answer comes back as a JSON list whose
 * first element is the result.
 */
#include "ads/networks/bridge/IosMethodInvoker.h"

#include "engine/platform/native/NativeObject.h"
#include "engine/runtime/Errors.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {

namespace {

std::string ParametersText(const ValueList& parameters) {
    // The parameters "p1" and true become ["p1",true], one text for the whole list.
    return TarvoJson::Serialize(Value(parameters));
}

}  // namespace

IosObjectiveCObject::IosObjectiveCObject(std::string classPath) : _classPath(std::move(classPath)) {
    // Reads the member, since the constructor's parameter has already been moved from.
    NativeObject::CallStatic(NATIVE_LIBRARY, "adBridgeMethodInvokerCreateAdBridge", {_classPath});
}

void IosObjectiveCObject::Call(std::string_view methodName, const ValueList& parameters) const {
    // An empty list takes the function without a parameter text, so no "[]" is sent.
    if (parameters.empty()) {
        NativeObject::CallStatic(NATIVE_LIBRARY, "adBridgeMethodInvokerCallMethodOnAdBridge",
                                 {_classPath, std::string(methodName)});
        return;
    }
    NativeObject::CallStatic(NATIVE_LIBRARY, "adBridgeMethodInvokerCallMethodOnAdBridgeWithParams",
                             {_classPath, std::string(methodName), ParametersText(parameters)});
}

Value IosObjectiveCObject::CallWithReturnValue(std::string_view methodName, const ValueList& parameters) const {
    const Value answer =
        parameters.empty()
            ? NativeObject::CallStatic(NATIVE_LIBRARY, "adBridgeMethodInvokerCallMethodOnAdBridgeWithReturnValue",
                                       {_classPath, std::string(methodName)})
            : NativeObject::CallStatic(NATIVE_LIBRARY,
                                       "adBridgeMethodInvokerCallMethodOnAdBridgeWithReturnValueAndParams",
                                       {_classPath, std::string(methodName), ParametersText(parameters)});
    const Value results = TarvoJson::Deserialize(answer.AsText());
    // The answer [true] yields true; [] and a bare true both throw, as neither holds a first
    // element.
    if (!results.IsList() || results.AsList().empty()) {
        throw InvalidCastError("The plug-in answered " + std::string(methodName) + " with " + answer.AsText());
    }
    return results.AsList().front();
}

}  // namespace zemlin
