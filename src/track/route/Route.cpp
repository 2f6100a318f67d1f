#include "track/route/Route.h"

#include "engine/runtime/Errors.h"

namespace zemlin {

RouteBuilder& Route::Builder() {
    throw Error("A route of type " + EnumName(Type()) + " has no builder");
}

}  // namespace zemlin
