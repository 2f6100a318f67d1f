/*
 * Hands its own speed to the moving train it spawns, after the base placeholder has prepared the
 * instance. A missing or surplus train is logged as an error, and the instance is returned all the
 * same.
 */
#include "track/objects/trains/MovingTrainPlaceholder.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/trains/MovingTrain.h"

namespace zemlin {

ENGINE_REGISTER(MovingTrainPlaceholder);

void MovingTrainPlaceholder::Describe(TypeBuilder<MovingTrainPlaceholder>& type) {
    type.Base<Placeholder>().Field("_speed", &MovingTrainPlaceholder::_speed);
}

Transform& MovingTrainPlaceholder::InitializeSpawnedInstance(Transform& instance, const std::string& name) {
    Placeholder::InitializeSpawnedInstance(instance, name);
    // Searches below the placeholder itself, not below the instance, and finds inactive trains
    // too.
    const std::vector<Ref<MovingTrain>> trains = Owner().GetAll<MovingTrain>(Reach::Subtree, Inactive::Include);
    if (trains.empty()) {
        QuexDebug::LogError("Utils could not find moving train in children of " + SceneObjectUtil::GetLongName(*this),
                            this);
        return instance;
    }
    // With several trains found, only the first takes this speed; the others keep their own.
    trains.front()->SetSpeed(_speed);
    if (trains.size() > 1) {
        QuexDebug::LogError(
            "Moving train placeholder loaded multiple MovingTrain chidren - " + SceneObjectUtil::GetLongName(*this),
            this);
    }
    return instance;
}

}  // namespace zemlin
