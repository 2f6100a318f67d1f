/*
 * Turns a letter into a mesh by its distance from 'A', and forwards the track object's activation
 * and deactivation to the virtual hooks of the derived pickups.
 */
#include "meta/hunts/LetterPickup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/HierarchyUtility.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(LetterPickup);

void LetterPickup::Describe(TypeBuilder<LetterPickup>& type) {
    type.Base<Component>()
        .Field("LetterMesh", &LetterPickup::LetterMesh)
        .Field("Letters", &LetterPickup::Letters)
        .Field("shouldSpawnParticles", &LetterPickup::shouldSpawnParticles);
}

void LetterPickup::WhenCreated() {
    const Ref<TrackObject> trackObject = HierarchyUtility::_GetComponentOrAddComponent<TrackObject>(Owner());
    trackObject->OnActivate.Add(this, &LetterPickup::TrackObject_OnActivate);
    trackObject->OnDeactivate.Add(this, &LetterPickup::TrackObject_OnDeactivate);
}

void LetterPickup::ShowLetter(char16_t letter) {
    _letterChar = letter;
    // `NO_LETTER` and other characters before 'A' stop here, already stored but with no mesh, so
    // the subtraction below can't go negative. 'C' gives index 2, the third mesh.
    if (letter < u'A') {
        return;
    }
    const std::size_t index = letter - u'A';
    if (index < Letters.size() && LetterMesh) {
        LetterMesh->SetSharedMesh(Letters[index]);
    }
}

}  // namespace zemlin
