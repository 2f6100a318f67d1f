#pragma once

#include "engine/reflect/TypeShapes.h"

/// Makes a class known by its name, for content to use. Once, in the class's source file. Any class that the program
/// asks `TypeOf` about, or has as a field, is known without it.
#define ENGINE_REGISTER(...) ENGINE_REGISTER_AS(__COUNTER__, __VA_ARGS__)
#define ENGINE_REGISTER_AS(number, ...) ENGINE_REGISTER_JOINED(number, __VA_ARGS__)
#define ENGINE_REGISTER_JOINED(number, ...) \
    [[gnu::used]] static constexpr const void* REGISTERED_##number = &::engine::shapes::REGISTRATION<__VA_ARGS__>

namespace engine {

/// What a class's `static void Describe(TypeBuilder<T>& type)` is given:
///
///     type.Base<Component>()
///         .Mark(RunLast())
///         .Field("_bar", &Gate::_bar)
///         .Field("openings", &Gate::openings, NotStored())
///         .Property("angle", &Gate::Angle, &Gate::SetAngle)
///         .Handler("Open", &Gate::Open);
///
/// Wherever a method is asked for, a lambda without captures that takes the instance first will do. A subclass with
/// nothing to add needs no `Describe`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeBuilderCore& core) : _core(core) {}

    template <class BaseClass>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<BaseClass, T> && !std::is_same_v<BaseClass, T>);
        _core.SetBase(TypeOf<BaseClass>());
        return *this;
    }

    template <class Interface>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<Interface, T>);
        _core.AddInterface(TypeOf<Interface>());
        return *this;
    }

    /// Goes before the unique name in the qualified name: "Quex.Components".
    TypeBuilder& Namespace(std::string_view name) {
        _core.SetNamespace(name);
        return *this;
    }

    TypeBuilder& QualifiedName(std::string_view name) {
        _core.SetQualifiedName(name);
        return *this;
    }

    /// For a base class that has no pure method, yet must never be made by name.
    TypeBuilder& Abstract() {
        _core.SetAbstract(true);
        return *this;
    }

    template <class... Arguments>
    TypeBuilder& TemplateArguments() {
        (_core.AddTemplateArgument(&TypeOf<Arguments>), ...);
        return *this;
    }

    template <class AnyMark>
    TypeBuilder& Mark(AnyMark mark) {
        _core.MarkType(TypeOf<AnyMark>(), new AnyMark(std::move(mark)));
        return *this;
    }

    /// For a class that hides its constructor: `.Factory([] { return new Gate(); })`.
    template <class Lambda>
    TypeBuilder& Factory(Lambda) {
        _core.SetFactory([]() -> void* { return static_cast<T*>(Lambda()()); });
        return *this;
    }

    /// `.Constructor<int, std::string>({"amount", "source"})`
    template <shapes::Storable... Parameters>
    TypeBuilder& Constructor(const std::array<const char*, sizeof...(Parameters)>& names) {
        const TypeGetter types[] = {&TypeOf<Parameters>...};
        _core.AddConstructor(names, types, [](const Boxed* arguments) -> void* {
            return [arguments]<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
                return new T(std::move(shapes::At<Parameters>(arguments[INDEX].Address()))...);
            }(std::index_sequence_for<Parameters...>());
        });
        return *this;
    }

    template <class FieldType, class Owner, class... Marks>
    TypeBuilder& Field(std::string_view name, FieldType Owner::* field, Marks... marks) {
        static_assert(shapes::Storable<FieldType>, "This field's type has no Describe, or is no ENGINE_ENUM.");
        _core.AddField(name, &TypeOf<FieldType>, shapes::OffsetOf<T, FieldType>(field));
        return MarkLastMember(std::move(marks)...);
    }

    template <shapes::Storable FieldType, class... Marks>
    TypeBuilder& StaticField(std::string_view name, FieldType* field, Marks... marks) {
        _core.AddStaticField(name, &TypeOf<FieldType>, field);
        return MarkLastMember(std::move(marks)...);
    }

    /// Give `nullptr` for the getter or the setter if there is none.
    template <class Getter, class Setter = std::nullptr_t, class... Marks>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr, Marks... marks) {
        if constexpr (std::is_null_pointer_v<Getter>) {
            AddProperty<typename shapes::Signature<Setter>::Parameter>(name, getter, setter);
        } else {
            AddProperty<typename shapes::Signature<Getter>::Result>(name, getter, setter);
        }
        return MarkLastMember(std::move(marks)...);
    }

    /// A method with at most one parameter.
    template <class Method>
    TypeBuilder& Handler(std::string_view name, Method method) {
        using Parameter = typename shapes::Signature<Method>::Parameter;
        using Result = typename shapes::Signature<Method>::Result;
        static_assert(std::is_void_v<Result> || std::is_scalar_v<Result>,
                      "A handler's result is dropped. To start a routine, give a lambda that starts it.");
        if constexpr (std::is_void_v<Parameter>) {
            _core.AddHandler(name, nullptr, shapes::Bind(method, [](const void* target, void* instance, void*) {
                                 shapes::Invoke<T, Method>(target, instance);
                             }));
        } else {
            constexpr bool BY_HANDLE = std::is_base_of_v<Object, Parameter>;
            using Argument = std::conditional_t<BY_HANDLE, Ref<Parameter>, Parameter>;
            const auto thunk = [](const void* target, void* instance, void* argument) {
                if constexpr (BY_HANDLE) {
                    shapes::Invoke<T, Method>(target, instance, *shapes::At<Argument>(argument));
                } else {
                    shapes::Invoke<T, Method>(target, instance, shapes::At<Argument>(argument));
                }
            };
            _core.AddHandler(name, &TypeOf<Argument>, shapes::Bind(method, thunk));
        }
        return *this;
    }

    /// Makes the class a leaf that is stored as a value tree:
    /// `.AsTree([](const Mask& mask) { return Value(mask.bits); }, [](Mask& mask, const Value& value) { ... })`.
    template <class Read, class Write>
    TypeBuilder& AsTree(Read, Write) {
        _core.SetTreeConversion({
            .read = [](const void* self, auto& result) { result = Read()(shapes::At<T>(self)); },
            .write = [](void* self, const Value& value) { Write()(shapes::At<T>(self), value); },
        });
        return *this;
    }

private:
    template <class... Marks>
    TypeBuilder& MarkLastMember(Marks&&... marks) {
        (_core.MarkLastMember(TypeOf<Marks>(), new Marks(std::move(marks))), ...);
        return *this;
    }

    template <class PropertyType, class Getter, class Setter>
    void AddProperty(std::string_view name, Getter getter, Setter setter) {
        static_assert(shapes::Storable<PropertyType>, "This property's type has no Describe, or is no ENGINE_ENUM.");
        BoundCall get;
        BoundCall set;
        if constexpr (!std::is_null_pointer_v<Getter>) {
            get = shapes::Bind(getter, [](const void* target, void* instance, void* result) {
                shapes::At<PropertyType>(result) = shapes::Invoke<T, Getter>(target, instance);
            });
        }
        if constexpr (!std::is_null_pointer_v<Setter>) {
            set = shapes::Bind(setter, [](const void* target, void* instance, void* value) {
                shapes::Invoke<T, Setter>(target, instance, std::move(shapes::At<PropertyType>(value)));
            });
        }
        _core.AddProperty(name, &TypeOf<PropertyType>, get, set);
    }

    TypeBuilderCore& _core;
};

namespace shapes {

/// Naming this variable anywhere registers the type before `main` starts.
template <class T>
inline const TypeRegistration REGISTRATION{typeid(T), &TypeOf<T>};

template <class T>
const Type& MakeClassType() {
    TypeBuilderCore core(typeid(T), TypeKind::Record, LifetimeOperations<T>());
    core.SetAbstract(std::is_abstract_v<T>);
    if constexpr (DescribesItself<T>) {
        TypeBuilder<T> builder(core);
        T::Describe(builder);
    } else {
        if constexpr (HasDescription<T>) {
            static_cast<void>(&REGISTRATION<decltype(DescriberOf(&T::Describe))>);
        }
        core.InheritFromFirstBase();
    }
    return core.Finish();
}

}  // namespace shapes

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_const_v<T>) {
        return TypeOf<std::remove_const_t<T>>();
    } else if constexpr (shapes::BuiltIn<T>) {
        return BuiltInType(shapes::Tag<T>());
    } else if constexpr (shapes::Holder<T> || shapes::Container<T>) {
        static const Type& type = MakeType(shapes::Tag<T>());
        return type;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "Declare this enumeration with ENGINE_ENUM.");
        static_cast<void>(&shapes::REGISTRATION<T>);
        static const Type& type = shapes::MakeEnumType(typeid(T), EnumTableOf(T()));
        return type;
    } else {
        static_assert(std::is_class_v<T>, "This type cannot be described.");
        static_cast<void>(&shapes::REGISTRATION<T>);
        static const Type& type = shapes::MakeClassType<T>();
        return type;
    }
}

}  // namespace engine
