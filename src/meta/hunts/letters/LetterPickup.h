#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A pickup on the track that shows one letter, from a list of meshes in alphabetical order from 'A'.
class LetterPickup : public Component {
public:
    static void Describe(TypeBuilder<LetterPickup>& type);

    static constexpr char NO_LETTER = '\0';

    /// Shows the letter, when the list has a mesh for it; any other value leaves the mesh as it is.
    void SetLetter(char letter);
    char Letter() const { return _letterChar; }

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    Ref<MeshRenderer> LetterMesh;
    std::vector<Ref<Mesh>> Letters;
    bool shouldSpawnParticles = false;

protected:
    /// Follows the activation of the track object it belongs to.
    void WhenCreated() override;

private:
    char _letterChar = NO_LETTER;
};

}  // namespace zemlin
