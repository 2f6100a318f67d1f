#include "meta/hunts/letters/LetterPickup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(LetterPickup);

void LetterPickup::Describe(TypeBuilder<LetterPickup>& type) {
    type.Base<Component>()
        .Field("LetterMesh", &LetterPickup::LetterMesh)
        .Field("Letters", &LetterPickup::Letters)
        .Field("shouldSpawnParticles", &LetterPickup::shouldSpawnParticles)
        .Field("_letterChar", &LetterPickup::_letterChar);
}

void LetterPickup::WhenCreated() {
    Ref<TrackObject> trackObject = Owner().Get<TrackObject>();
    if (!trackObject) {
        trackObject = Owner().Add<TrackObject>();
    }
    trackObject->OnActivate.Add(this, &LetterPickup::OnActivate);
    trackObject->OnDeactivate.Add(this, &LetterPickup::OnDeactivate);
}

void LetterPickup::SetLetter(char letter) {
    _letterChar = letter;
    const int index = letter - 'A';
    if (letter >= 'A' && index < static_cast<int>(Letters.size()) && LetterMesh) {
        LetterMesh->SetSharedMesh(Letters[static_cast<std::size_t>(index)]);
    }
}

}  // namespace zemlin
