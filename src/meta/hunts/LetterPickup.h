#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace zemlin {

/// The visual of a letter on the track. Its track object's activation and deactivation reach `OnActivate` and
/// `OnDeactivate`, which the kinds of letter pickup fill in.
// TODO(hunts): the daily word's own pickup beside this one
class LetterPickup : public Component {
public:
    static void Describe(TypeBuilder<LetterPickup>& type);

    static constexpr char16_t NO_LETTER = u'\0';

    Ref<MeshRenderer> LetterMesh;
    /// One mesh for each letter, from 'A' on.
    std::vector<Ref<Mesh>> Letters;
    bool shouldSpawnParticles = false;

protected:
    void WhenCreated() override;

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    /// Carries the letter, and shows its mesh when there is one for it; otherwise the mesh stays as it was.
    void ShowLetter(char16_t letter);

    char16_t _letterChar = NO_LETTER;

private:
    void TrackObject_OnActivate() { OnActivate(); }
    void TrackObject_OnDeactivate() { OnDeactivate(); }
};

}  // namespace zemlin
