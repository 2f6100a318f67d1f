/*
 * Makes, plays and destroys a set of stars held in a list that the caller owns. The functions keep
 * no state of their own, so the caller passes the same list from CreateStars through to
 * DestroyStars.
 */
#include "ui/social/login/PromotionStars.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace zemlin {

// Empty positions are skipped, so the list can be shorter than `positions`: five positions with
// one empty give four stars, in the same order. Without a template the list is empty.
std::vector<Ref<SceneObject>> CreateStars(const Ref<SceneObject>& prefab,
                                          const std::vector<Ref<SceneObject>>& positions) {
    std::vector<Ref<SceneObject>> stars;
    if (!prefab) {
        return stars;
    }
    for (const Ref<SceneObject>& position : positions) {
        if (position) {
            const Ref<Transform> parent(&position->Node());
            stars.push_back(Instantiate(prefab, parent->Position(), Quat(1, 0, 0, 0), parent));
        }
    }
    return stars;
}

float PlayStar(const Ref<SceneObject>& star) {
    float length = 0;
    if (!star) {
        return length;
    }
    for (Transform* child : star->Node().Children()) {
        const Ref<ClipPlayer> player = child->Owner().Get<ClipPlayer>();
        if (!player) {
            continue;
        }
        player->Play();
        // Later children still play, but the length stays that of the first child whose clip has
        // one.
        if (length == 0) {
            if (const Ref<ClipState> state = player->DefaultState()) {
                length = state->Length();
            }
        }
    }
    return length;
}

void DestroyStars(std::vector<Ref<SceneObject>>& stars) {
    for (const Ref<SceneObject>& star : stars) {
        if (star) {
            Destroy(Ref<Object>(star));
        }
    }
    // Leaves no references to destroyed stars behind, and an empty list tells the caller that new
    // ones may be made.
    stars.clear();
}

}  // namespace zemlin
