#include "track/route/RouteManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(RouteManager);

void RouteManager::Describe(TypeBuilder<RouteManager>& type) {
    type.Base<SingletonComponentBase>();
}

}  // namespace zemlin
