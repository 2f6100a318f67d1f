#pragma once

// Chunk and environment templates hold alternative content under selectors. When a chunk is prepared, each selector
// that is active in the tree chooses: it switches off the alternatives that it rejects and hands back those to switch
// on, which the builder then switches on one a step, before it goes on with the selectors that they brought in. A
// selector never switches anything on itself.
//
// In-chunk choices draw from the engine's shared generator, not the run's: they do not follow from the run's seed.

#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Chooses nothing: a hook on which placeholders spawn their content when the chunk is prepared.
class Selector : public Component {
public:
    static void Describe(TypeBuilder<Selector>& type);

    bool Initialized() const { return _initialized; }

    /// Runs `Initialize` once, unless creation did already.
    void InitializeCheck();

    /// Appends what it chose to `objectsToVisit`, and switches off what it rejected.
    virtual void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit);
    /// Then lets the listeners add selectors, which the caller runs after it has switched the chosen objects on.
    void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit, std::vector<Ref<Selector>>& subSelectors);

    Event<std::vector<Ref<Selector>>&> PerformingSelection;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

    /// Takes the transform and switches off every alternative.
    virtual void Initialize();

    Transform& OwnTransform() const { return *_transform; }
    void SwitchOffChildren();

private:
    bool _initialized = false;
    Ref<Transform> _transform;
};

}  // namespace zemlin
