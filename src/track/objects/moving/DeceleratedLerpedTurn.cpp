#include "track/objects/moving/DeceleratedLerpedTurn.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "track/objects/moving/MovingCarActivity.h"

namespace zemlin {

ENGINE_REGISTER(DeceleratedLerpedTurn);

void DeceleratedLerpedTurn::Describe(TypeBuilder<DeceleratedLerpedTurn>& type) {
    type.Base<LerpedTurn>();
}

void DeceleratedLerpedTurn::Turn() {
    LerpedTurn::Turn();
    // The step that ends the turn leaves the factor as the step before set it.
    if (Turning()) {
        Car().Acceleration = 1 - PingPong(Progress(), 0.5f);
    }
}

}  // namespace zemlin
