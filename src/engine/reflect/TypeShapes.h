/*
 * Sorts C++ types into shapes by concepts and generates for each shape the table of operations
 * through which untyped code handles its values. The `MakeType` overloads start from
 * `LifetimeOperations`, add what their shape can do and pass the table to `MakeHolderType`. An
 * operation that a type cannot support stays unset, and callers must check for that. `Signature`,
 * `Bind` and `Invoke` do the same job for methods and lambdas, which are stored as raw bytes next
 * to a thunk that knows their type.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeBuilderCore.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"

// How the compiler recognises each kind of type, and the operations that it generates for it. Containers are known by
// their shape, so that their headers need not be included here.

namespace engine {

// Declarations are enough, since a `Tag` of an incomplete type is still a complete type.
class DateTime;
class DateWithOffset;
class Duration;
class Guid;
class ValueMap;

namespace shapes {

// Carries a type into overload resolution without a value of it. Tags do not convert into each
// other, so `Tag<short>` never picks the overload for `Tag<int>`, as a plain short could.
template <class T>
struct Tag {};

const Type& BuiltInType(Tag<bool>);
const Type& BuiltInType(Tag<char>);
const Type& BuiltInType(Tag<char16_t>);
const Type& BuiltInType(Tag<char32_t>);
const Type& BuiltInType(Tag<std::int8_t>);
const Type& BuiltInType(Tag<std::uint8_t>);
const Type& BuiltInType(Tag<std::int16_t>);
const Type& BuiltInType(Tag<std::uint16_t>);
const Type& BuiltInType(Tag<std::int32_t>);
const Type& BuiltInType(Tag<std::uint32_t>);
const Type& BuiltInType(Tag<std::int64_t>);
const Type& BuiltInType(Tag<std::uint64_t>);
const Type& BuiltInType(Tag<float>);
const Type& BuiltInType(Tag<double>);
const Type& BuiltInType(Tag<std::string>);
const Type& BuiltInType(Tag<Bytes>);
const Type& BuiltInType(Tag<Value>);
const Type& BuiltInType(Tag<ValueMap>);
const Type& BuiltInType(Tag<DateTime>);
const Type& BuiltInType(Tag<DateWithOffset>);
const Type& BuiltInType(Tag<Duration>);
const Type& BuiltInType(Tag<Guid>);
const Type& BuiltInType(Tag<Vec2>);
const Type& BuiltInType(Tag<Vec3>);
const Type& BuiltInType(Tag<Vec4>);
const Type& BuiltInType(Tag<Quat>);
const Type& BuiltInType(Tag<Mat4>);

// Holds exactly for the types with an overload above, so declaring another overload is what makes
// a type built in.
template <class T>
concept BuiltIn = requires { BuiltInType(Tag<T>()); };

template <class T>
concept DescribesItself = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

/// Names the class whose `Describe` a class has, its own or an inherited one.
template <class Describer>
Describer DescriberOf(void (*)(TypeBuilder<Describer>&));

// True for an inherited `Describe` too. An overloaded one does not count, since its address would
// be ambiguous.
template <class T>
concept HasDescription = requires { &T::Describe; };

// Matches only the template itself with one type argument: neither a class derived from `Ref<T>`
// nor a const `Ref<T>` is an instance.
template <class T, template <class> class Template>
inline constexpr bool IS_INSTANCE = false;
template <class Argument, template <class> class Template>
inline constexpr bool IS_INSTANCE<Template<Argument>, Template> = true;

template <class T>
concept Holder = IS_INSTANCE<T, std::optional> || IS_INSTANCE<T, Shared> || IS_INSTANCE<T, Ref>;

// A class with a `Describe` stays a record even if it looks like a container. `std::optional` has
// a `value_type` but no `clear`, so it does not match; `std::string` does match, besides being
// built in.
template <class T>
concept Container = !HasDescription<T> && requires(T& container) {
    typename T::value_type;
    container.clear();
};

// True of sets and of maps, so code that must tell them apart has to test `Mapped` first.
template <class T>
concept Keyed = requires { typename T::key_type; };

template <class T>
concept Mapped = requires { typename T::mapped_type; };

/// What a field, a property or a parameter may be.
template <class T>
concept Storable = BuiltIn<T> || DescribedEnum<T> || Holder<T> || HasDescription<T> || Container<T>;

// Checks nothing and adjusts nothing: the address must be that of a `T`, not of another base or of
// a derived class that starts elsewhere. It also drops const, so callers that only read must keep
// to that themselves.
template <class T>
T& At(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

/// A pointer to a data member is its offset.
template <class T, class Field>
std::ptrdiff_t OffsetOf(Field T::* field) {
    // For a struct of two 32-bit integers, a pointer to the second gives 4. The cast does not
    // compile if the sizes differ.
    return __builtin_bit_cast(std::ptrdiff_t, field);
}

// Sets only what `T` allows. An abstract class, for example, gets neither `create` nor `destroy`,
// as it is not default constructible and is excluded below.
template <class T>
constexpr TypeOperations LifetimeOperations() {
    TypeOperations operations;
    if constexpr (std::is_default_constructible_v<T>) {
        operations.create = []() -> void* { return new T(); };
    }
    // Objects get neither `destroy` nor `move`: a box that owns one lets go of it through
    // `ReleaseHold` instead of deleting it.
    if constexpr (!std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_destructible_v<T>) {
        operations.destroy = [](void* instance) { std::default_delete<T>()(&At<T>(instance)); };
        if constexpr (std::is_move_assignable_v<T>) {
            operations.move = [](void* to, void* from) { At<T>(to) = std::move(At<T>(from)); };
        }
    }
    if constexpr (std::is_polymorphic_v<T>) {
        // Changes `instance` to the start of the whole object and returns that object's type. The
        // two belong together: the old address with the new type would be wrong wherever the base
        // is not at offset 0.
        operations.findDynamic = [](void*& instance) -> const std::type_info& {
            T& typed = At<T>(instance);
            instance = dynamic_cast<void*>(&typed);
            return typeid(typed);
        };
    }
    return operations;
}

const Type& MakeEnumType(const std::type_info& native, const EnumTable& table);
const Type& MakeHolderType(const std::type_info& native, TypeKind kind, const TypeOperations& operations,
                           const Type* key, const Type& element);

template <class T>
const Type& MakeType(Tag<std::optional<T>>) {
    using Optional = std::optional<T>;
    TypeOperations operations = LifetimeOperations<Optional>();
    operations.content = [](void* self) -> void* { return At<Optional>(self) ? &*At<Optional>(self) : nullptr; };
    operations.clear = [](void* self) { At<Optional>(self).reset(); };
    // Replaces a value that is already there, and leaves `item` moved from.
    operations.add = [](void* self, void*, void* item) { At<Optional>(self).emplace(std::move(At<T>(item))); };
    return MakeHolderType(typeid(Optional), TypeKind::Optional, operations, nullptr, TypeOf<T>());
}

template <class T>
const Type& MakeType(Tag<Shared<T>>) {
    TypeOperations operations = LifetimeOperations<Shared<T>>();
    operations.content = [](void* self) -> void* {
        return const_cast<std::remove_const_t<T>*>(At<Shared<T>>(self).Get());
    };
    operations.clear = [](void* self) { At<Shared<T>>(self) = nullptr; };
    operations.share = [](void* self, const std::shared_ptr<void>& owner, void* content) {
        // Shares the owner's count but points to `content`, which may be a base part of what the
        // owner holds. The record lives until the last of them is gone.
        At<Shared<T>>(self) = Shared<T>(std::shared_ptr<T>(owner, static_cast<T*>(content)));
    };
    return MakeHolderType(typeid(Shared<T>), TypeKind::Shared, operations, nullptr, TypeOf<T>());
}

template <class T>
const Type& MakeType(Tag<Ref<T>>) {
    TypeOperations operations = LifetimeOperations<Ref<T>>();
    operations.copy = [](void* to, const void* from) { At<Ref<T>>(to) = At<Ref<T>>(from); };
    operations.handle = [](const void* self) { return At<Ref<T>>(self).Handle(); };
    // False if the result is null, which happens for a null object as well as for one of the wrong
    // class; the caller has to tell these apart. The reference is assigned in either case, so a
    // failed cast loses the old target.
    operations.refer = [](void* self, Object* object) { return !(At<Ref<T>>(self) = Ref<T>::Cast(object)).IsNull(); };
    // Found by `typeid`, so that a file does not compile the factory of every class that it refers to.
    return MakeHolderType(typeid(Ref<T>), TypeKind::Reference, operations, nullptr, Type::Of(typeid(T)));
}

template <Container T>
const Type& MakeType(Tag<T>) {
    using Item = typename T::value_type;
    TypeOperations operations = LifetimeOperations<T>();
    operations.count = [](const void* self) -> std::size_t { return At<T>(self).size(); };
    operations.clear = [](void* self) { At<T>(self).clear(); };
    // The pointers are good only during the visit: the items of a `std::vector<bool>`, for one,
    // are temporaries here.
    operations.forEach = [](const void* self, const void* context, TypeOperations::Visit visit) {
        for (const Item& item : At<const T>(self)) {
            if constexpr (Mapped<T>) {
                visit(context, &item.first, &item.second);
            } else {
                visit(context, nullptr, &item);
            }
        }
    };
    // Maps are also `Keyed`, so they must be dealt with before the choice between set and list.
    if constexpr (Mapped<T>) {
        using Key = typename T::key_type;
        using Element = typename T::mapped_type;
        static_assert(Storable<Element>, "The values of this map have no description.");
        operations.add = [](void* self, void* key, void* item) {
            // A repeated key replaces the value, whereas a set further down keeps the item that it
            // has. Key and item are both moved from.
            At<T>(self).insert_or_assign(std::move(At<Key>(key)), std::move(At<Element>(item)));
        };
        return MakeHolderType(typeid(T), TypeKind::Map, operations, &TypeOf<Key>(), TypeOf<Element>());
    } else {
        static_assert(Storable<Item>, "The items of this container have no description.");
        operations.add = [](void* self, void*, void* item) {
            if constexpr (Keyed<T>) {
                At<T>(self).insert(std::move(At<Item>(item)));
            } else {
                At<T>(self).push_back(std::move(At<Item>(item)));
            }
        };
        const TypeKind kind = Keyed<T> ? TypeKind::Set : TypeKind::List;
        return MakeHolderType(typeid(T), kind, operations, nullptr, TypeOf<Item>());
    }
}

/// The result and the parameter of a method, or of a lambda that takes the instance first.
template <class Function>
struct Signature;

// Takes at most one parameter; a method with two does not compile. `void (C::*)(const Hit&)` gives
// the result void and the parameter `Hit`, and a getter without parameters has void for its
// parameter.
template <class R, class P = void>
struct SignatureOf {
    using Result = std::remove_cvref_t<R>;
    using Parameter = std::remove_cvref_t<P>;
};

template <class R, class C, class... P, bool NOEXCEPT>
struct Signature<R (C::*)(P...) noexcept(NOEXCEPT)> : SignatureOf<R, P...> {};
template <class R, class C, class... P, bool NOEXCEPT>
struct Signature<R (C::*)(P...) const noexcept(NOEXCEPT)> : SignatureOf<R, P...> {};
template <class R, class Self, class... P>
struct Signature<R (*)(Self, P...)> : SignatureOf<R, P...> {};
// The plus turns a lambda into a function pointer, which only works without captures. `Invoke`
// depends on that too, since it default-constructs the lambda.
template <class Lambda>
    requires std::is_class_v<Lambda>
struct Signature<Lambda> : Signature<decltype(+std::declval<Lambda>())> {};

// `thunk` must call `Invoke` with this same `Function`, because the copied bytes no longer tell
// their type.
template <class Function>
BoundCall Bind(Function function, decltype(BoundCall::thunk) thunk) {
    static_assert(sizeof(Function) <= sizeof(BoundCall::target));
    BoundCall call{thunk};
    __builtin_memcpy(call.target.data(), &function, sizeof(Function));
    return call;
}

// Copies the bytes back into a `Function` before the call, as `target` is only storage. `instance`
// must point to a `T`, with the same exactness that `At` asks for.
template <class T, class Function, class... Arguments>
decltype(auto) Invoke(const void* target, void* instance, Arguments&&... arguments) {
    Function function;
    __builtin_memcpy(&function, target, sizeof(Function));
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return (At<T>(instance).*function)(static_cast<Arguments&&>(arguments)...);
    } else {
        return function(At<T>(instance), static_cast<Arguments&&>(arguments)...);
    }
}

}  // namespace shapes
}  // namespace engine
