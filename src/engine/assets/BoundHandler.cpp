/*
 * Calls a handler that content has named, looking it up by name on the target's actual type at
 * each call. The handler's parameter decides what is passed: nothing, an object, or a value
 * converted from `argument`.
 */
#include "engine/assets/BoundHandler.h"

#include <fmt/core.h>

#include "engine/assets/Document.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(BoundHandler);

void BoundHandler::Describe(TypeBuilder<BoundHandler>& type) {
    type.Field("target", &BoundHandler::target)
        .Field("handler", &BoundHandler::handler)
        .Field("argument", &BoundHandler::argument)
        .Field("objectArgument", &BoundHandler::objectArgument);
}

void BoundHandler::Call(Ref<Object> sender) const {
    if (!target) {
        return;
    }
    const Type& type = Type::Of(*target);
    const NamedHandler* named = type.FindHandler(handler);
    if (!named) {
        throw KeyNotFoundError(fmt::format("{} has no handler '{}'.", type.UniqueName(), handler));
    }
    const TypedPointer receiver = TypedPointer::ToObject(*target);
    const Type* parameter = named->ParameterType();
    if (!parameter) {
        return named->Call(receiver);
    }

    // Without an `argument`, the handler gets the value just as `Create` made it.
    const Boxed value = parameter->Create();
    if (parameter->Kind() == TypeKind::Reference) {
        const std::type_info& wanted = parameter->Element()->Native();
        const Ref<Object> object = objectArgument.IsNull() ? sender : objectArgument;
        Object* facet = FacetOf(object.Get(), wanted);
        // `FacetOf` does not look beyond a component that does not fit, so its owner is tried
        // next. A button component as sender can thus reach a handler that wants the scene object
        // or a sibling component. If nothing fits, the handler gets null.
        const auto component = object.As<Component>();
        value.Refer(!facet && component ? FacetOf(&component->Owner(), wanted) : facet);
    } else if (!argument.IsNull()) {
        FromValue(value, argument);
    }
    named->Call(receiver, value);
}

}  // namespace engine
