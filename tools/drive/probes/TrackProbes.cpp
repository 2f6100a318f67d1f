#include "drive/Vocabulary.h"
#include "run/character/Character.h"
#include "track/builder/RouteBuilder.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"

namespace zemlin::drive {
namespace {

/// The kind of scenery that the main route has laid where the runner is, such as `Station`; `none` without a run.
Reading EnvironmentHere() {
    const Ref<Character> runner = Character::Instance();
    const Ref<RouteManager> routes = RouteManager::Instance();
    const Ref<Route> route = routes ? routes->MainRoute() : nullptr;
    if (!runner || !route) {
        return Reading("none");
    }
    return Reading(route->Builder().GetEnvironmentKindAt(runner->GamePosition().z).ToString());
}

const Teach ENVIRONMENT(Probe{"environment", &EnvironmentHere});

}  // namespace
}  // namespace zemlin::drive
