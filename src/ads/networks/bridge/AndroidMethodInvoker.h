#pragma once

#include "ads/networks/bridge/IMethodInvoker.h"
#include "engine/platform/native/NativeObject.h"

namespace zemlin {

/// A Java object of the network's bridge class, made with no constructor arguments.
class AndroidMethodInvoker final : public IMethodInvoker {
public:
    explicit AndroidMethodInvoker(std::string_view classPath) : _platformBridge(classPath) {}

    void Call(std::string_view methodName, const ValueList& parameters) override {
        _platformBridge.Call(methodName, parameters);
    }

protected:
    Value CallWithResult(std::string_view methodName, const ValueList& parameters) override {
        return _platformBridge.Call(methodName, parameters);
    }

private:
    NativeObject _platformBridge;
};

}  // namespace zemlin
