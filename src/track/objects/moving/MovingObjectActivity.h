#pragma once

#include "track/objects/moving/Activity.h"

namespace zemlin {

class PlaceholderLifecycle;

/// Drives straight along its own forward axis, carrying a model that its placeholder spawns.
class MovingObjectActivity : public Activity {
public:
    static void Describe(TypeBuilder<MovingObjectActivity>& type);

    void Prepare(IMoveObjectActivityInitializer& initializer) override;
    void Stop() override;

protected:
    void Execute() override;

private:
    Ref<PlaceholderLifecycle> _movingObject;
};

}  // namespace zemlin
