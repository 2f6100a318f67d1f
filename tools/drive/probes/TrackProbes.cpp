#include "drive/Vocabulary.h"
#include "run/character/Character.h"
#include "track/builder/RouteBuilder.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"
#include "track/route/RouteSection.h"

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

/// The section and chunk that the runner is in, as `Warmup/JumpLine`; `none` without a run.
Reading ChunkHere() {
    const Ref<RouteManager> routes = RouteManager::Instance();
    const Ref<RouteChunk> chunk = routes ? routes->CharacterChunksNear().Current : nullptr;
    if (!Character::Instance() || !chunk) {
        return Reading("none");
    }
    const Ref<RouteSection> section = chunk->Section();
    return Reading((section ? section->Name() : std::string("none")) + "/" + chunk->ReportedName());
}

const Teach ENVIRONMENT(Probe{"environment", &EnvironmentHere});
const Teach CHUNK(Probe{"chunk", &ChunkHere});

}  // namespace
}  // namespace zemlin::drive
