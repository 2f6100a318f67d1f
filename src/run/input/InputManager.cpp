#include "run/input/InputManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(InputManager);

// TODO(run): read the touches
void InputManager::Describe(TypeBuilder<InputManager>& type) {
    type.Base<SingletonComponentBase>().Field("useNewTouchMode", &InputManager::useNewTouchMode);
}

}  // namespace zemlin
