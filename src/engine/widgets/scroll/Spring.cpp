#include "engine/widgets/scroll/Spring.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/scroll/ScrollPane.h"

namespace engine {

namespace {

/// Units a second. Without a floor the last unit would take for ever.
constexpr float SLOWEST = 10;

}  // namespace

ENGINE_REGISTER(Spring);

void Spring::Describe(TypeBuilder<Spring>& type) {
    type.Base<Component>().Field("target", &Spring::target).Field("strength", &Spring::strength);
}

Ref<Spring> Spring::Start(SceneObject& object, Vec3 target, float strength) {
    Ref<Spring> spring = object.Get<Spring>();
    if (!spring) {
        spring = object.Add<Spring>();
    }
    spring->OnFinished.Clear();
    spring->target = target;
    spring->strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void Spring::EachFrame() {
    const float seconds = Time::UnscaledDelta();
    const Vec3 position = Node().LocalPosition();
    const float step =
        std::max(glm::distance(position, target) * (1 - std::exp(-strength * seconds)), SLOWEST * seconds);
    const Vec3 next = MoveTowards(position, target, step);
    const bool arrives = next == target || (next == position && seconds > 0);  // Far out, a step can round to nothing.
    const Event<> finished = OnFinished;  // Whoever hears of the move may start the next spring.
    if (arrives) {
        SetEnabled(false);
    }
    if (const auto pane = Owner().Get<ScrollPane>()) {
        pane->ScrollTo(arrives ? target : next);
    } else {
        Node().SetLocalPosition(arrives ? target : next);
    }
    if (arrives) {
        finished.Raise();
    }
}

}  // namespace engine
