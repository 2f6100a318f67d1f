#include "presentation/character/KeyFrameAction.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void KeyFrameAction::Describe(TypeBuilder<KeyFrameAction>& type) {
    type.Field("clip", &KeyFrameAction::clip)
        .Field("KeyFrame", &KeyFrameAction::KeyFrame)
        .Field("state", &KeyFrameAction::state);
}

void KeyFrameAudio::Describe(TypeBuilder<KeyFrameAudio>& type) {
    type.Base<KeyFrameAction>()
        .Field("audioKeyFrameType", &KeyFrameAudio::audioKeyFrameType)
        .Field("Audio", &KeyFrameAudio::Audio);
}

}  // namespace zemlin
