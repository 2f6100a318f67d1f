#pragma once

#include <string>

#include "ads/networks/bridge/IMethodInvoker.h"

namespace zemlin {

/// An Objective-C bridge object of the iPhone plug-in, reached through five plain native functions. Parameters travel
/// as one JSON array text, and so do results, whose first element is the answer.
class IosObjectiveCObject {
public:
    /// The plug-in's library, which holds the five functions.
    static constexpr char NATIVE_LIBRARY[] = "libAdBridgeMethodInvoker";

    explicit IosObjectiveCObject(std::string classPath);

    void Call(std::string_view methodName, const ValueList& parameters) const;
    Value CallWithReturnValue(std::string_view methodName, const ValueList& parameters) const;

private:
    std::string _classPath;
};

class IosMethodInvoker final : public IMethodInvoker {
public:
    explicit IosMethodInvoker(std::string classPath) : _platformBridge(std::move(classPath)) {}

    void Call(std::string_view methodName, const ValueList& parameters) override {
        _platformBridge.Call(methodName, parameters);
    }

protected:
    Value CallWithResult(std::string_view methodName, const ValueList& parameters) override {
        return _platformBridge.CallWithReturnValue(methodName, parameters);
    }

private:
    IosObjectiveCObject _platformBridge;
};

}  // namespace zemlin
