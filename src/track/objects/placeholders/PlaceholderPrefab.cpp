/*
 * Gathers the track objects and selectors of the whole subtree into two described fields, which
 * placeholders read when they spawn a copy. Running `Initialize` again replaces both lists, so it
 * must follow changes to the tree.
 */
#include "track/objects/placeholders/PlaceholderPrefab.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/TrackObject.h"
#include "track/selectors/Selector.h"

namespace zemlin {

ENGINE_REGISTER(PlaceholderPrefab);

void PlaceholderPrefab::Describe(TypeBuilder<PlaceholderPrefab>& type) {
    type.Base<Component>()
        .Field("_trackObjects", &PlaceholderPrefab::_trackObjects)
        .Field("_selectors", &PlaceholderPrefab::_selectors);
}

void PlaceholderPrefab::Initialize() {
    _trackObjects = Owner().GetAll<TrackObject>(Reach::Subtree, Inactive::Include);
    _selectors = Owner().GetAll<Selector>(Reach::Subtree, Inactive::Include);
}

}  // namespace zemlin
