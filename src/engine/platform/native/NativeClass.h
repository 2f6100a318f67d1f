/*
 * Builds a `NativeClassRecord` from ordinary C++ members, hiding their types behind one uniform
 * body. Each public builder wraps its member in a lambda that takes the instance and typed
 * arguments, and `Add` stores it with its kind, name and argument count. When `NativeObject` makes
 * a call, `Invoke` converts the values to the parameter types, runs the lambda and converts the
 * result back.
 */
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/platform/native/NativeClassRecord.h"
#include "engine/reflect/Conversion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Shared.h"

namespace engine {

/// Lets a C++ class stand in for a class of the device's native side:
///
///     NativeClass<Battery>("com.example.Battery")
///         .Constructor<>()
///         .Method("getLevel", &Battery::Level)
///         .Method("isCharging", &Battery::IsCharging)
///         .Field("debugLogEnabled", &Battery::isLogging);
///
/// Parameters and results may be of any described type. A text that can be null is a `std::optional<std::string>`.
template <class T>
class NativeClass {
public:
    // The class is registered at once, with no members yet; the chained calls then add to the
    // registered record.
    explicit NativeClass(std::string name) : _record(NativeClassRecord::Declare(std::move(name))) {}

    // Nothing here lets the parameter types be deduced, so they must be spelled out, as in
    // `Constructor<int, std::string>()`. The lambda puts the new object into `self`, which is the
    // handle's own pointer.
    template <class... Parameters>
    NativeClass& Constructor() {
        return Add<Parameters...>(NativeCall::Kind::Constructor, "",
                                  [](Self& self, auto&... arguments) { self = MakeShared<T>(arguments...).Pointer(); });
    }

    // `Owner` is deduced apart from `T`, because the address of an inherited method has the base
    // class in its type. Const methods have a different pointer type and need the overload below.
    template <class Owner, class Result, class... Parameters>
    NativeClass& Method(std::string name, Result (Owner::*method)(Parameters...)) {
        return AddMethod<Parameters...>(std::move(name), method);
    }

    template <class Owner, class Result, class... Parameters>
    NativeClass& Method(std::string name, Result (Owner::*method)(Parameters...) const) {
        return AddMethod<Parameters...>(std::move(name), method);
    }

    /// An instance method that has no use for its instance.
    template <class Result, class... Parameters>
    NativeClass& Method(std::string name, Result (*function)(Parameters...)) {
        return AddFunction(NativeCall::Kind::Method, std::move(name), function);
    }

    template <class Result, class... Parameters>
    NativeClass& StaticMethod(std::string name, Result (*function)(Parameters...)) {
        return AddFunction(NativeCall::Kind::StaticMethod, std::move(name), function);
    }

    template <class Owner, class Content>
    NativeClass& Field(std::string name, Content Owner::* field) {
        // A field write has exactly one parameter, matching the one-element list that `SetField`
        // passes. The value is a temporary of the call, so it can be moved from.
        return Add<Content>(NativeCall::Kind::FieldWrite, std::move(name),
                            [field](Self& self, Content& value) { Instance(self).*field = std::move(value); });
    }

private:
    using Self = std::shared_ptr<void>;

    // The cast is valid because the instance was made as a `T` by this class's own constructor
    // entry, and a handle keeps the record that it was created with.
    static T& Instance(const Self& self) { return *static_cast<T*>(self.get()); }

    template <class... Parameters, class Pointer>
    NativeClass& AddMethod(std::string name, Pointer method) {
        return Add<Parameters...>(NativeCall::Kind::Method, std::move(name), [method](Self& self, auto&... arguments) {
            return (Instance(self).*method)(arguments...);
        });
    }

    template <class Result, class... Parameters>
    NativeClass& AddFunction(NativeCall::Kind kind, std::string name, Result (*function)(Parameters...)) {
        return Add<Parameters...>(kind, std::move(name),
                                  [function](Self&, auto&... arguments) { return function(arguments...); });
    }

    template <class... Parameters, class Function>
    NativeClass& Add(NativeCall::Kind kind, std::string name, Function function) {
        const Unowned body([function](Self& self, const ValueList& values) {
            // Const and references are stripped to get storage for the arguments: `const
            // std::string&` becomes `std::string`. Each type must be default-constructible, as it
            // is filled in afterwards. The tuple lives until the call returns, so reference
            // parameters stay valid that long.
            std::tuple<std::remove_cvref_t<Parameters>...> typed;
            return std::apply([&](auto&... arguments) { return Invoke(function, self, values, arguments...); }, typed);
        });
        // This count is what `Answer` compares with the list it is given, so a body only ever runs
        // with as many values as it has parameters.
        _record.entries.push_back({kind, std::move(name), sizeof...(Parameters), body});
        return *this;
    }

    // For a function `int Add(int, int)` called with 3 and 4, both values are written into the two
    // integers of the tuple, the function runs, and its 7 goes back as a `Value`.
    template <class Function, class... Arguments>
    static Value Invoke(const Function& function, Self& self, const ValueList& values, Arguments&... arguments) {
        // The fold over the comma operator runs from left to right, which keeps values and
        // parameters in step. With no parameters the iterator goes unused.
        [[maybe_unused]] auto value = values.begin();
        (FromValue(TypedPointer::To(arguments), *value++), ...);
        if constexpr (std::is_void_v<decltype(function(self, arguments...))>) {
            function(self, arguments...);
            return {};
        } else {
            // The conversion takes a pointer to the result, so the result needs a variable; a void
            // call can't have one and answers with an empty `Value`.
            auto result = function(self, arguments...);
            return ToValue(TypedPointer::To(result));
        }
    }

    NativeClassRecord& _record;
};

}  // namespace engine
