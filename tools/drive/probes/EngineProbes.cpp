#include "drive/Vocabulary.h"
#include "engine/platform/Console.h"
#include "engine/scene/Scene.h"

namespace zemlin::drive {
namespace {

const Teach OBJECTS(Probe{"objects", [] { return Reading(Scene::ObjectCount()); }});
const Teach ERRORS(Probe{"errors", [] { return Reading(Console::ErrorCount()); }});

}  // namespace
}  // namespace zemlin::drive
