#pragma once

#include "track/objects/placeholders/Placeholder.h"

namespace zemlin {

/// Spawns a moving train and gives it its speed, as a ratio of the runner's.
class MovingTrainPlaceholder : public Placeholder {
public:
    static void Describe(TypeBuilder<MovingTrainPlaceholder>& type);

    float Speed() const { return _speed; }

protected:
    Transform& InitializeSpawnedInstance(Transform& instance, const std::string& name) override;

private:
    float _speed = 1;  ///< Times the runner's speed. 0 is a parked train.
};

}  // namespace zemlin
