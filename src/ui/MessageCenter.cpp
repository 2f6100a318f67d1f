/*
 * Hands out the scene's message centre from one shared reference, which is set when the component
 * is created or by a scene search that runs again only while it is empty.
 */
#include "ui/MessageCenter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(MessageCenter);

void MessageCenter::Describe(TypeBuilder<MessageCenter>& type) {
    type.Base<Component>();
}

void MessageCenter::WhenCreated() {
    _instance = Ref<MessageCenter>(this);
}

Ref<MessageCenter> MessageCenter::instance() {
    if (!_instance) {
        _instance = Scene::FindFirst<MessageCenter>();
    }
    if (!_instance) {
        QuexDebug::LogError("MessageCenter not found in the scene.");
    }
    return _instance;
}

}  // namespace zemlin
