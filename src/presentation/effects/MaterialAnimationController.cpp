/*
 * Each frame this writes `_colorMultiplier` into the parameters of its renderers, once a setup
 * step has succeeded. Setup runs inside `EachFrame`: it gathers renderers if none are listed, lets
 * `CollectTargets` look through their materials, and sets `_targetSet` so that the search isn't
 * repeated. Until then no number is written, and `IsSetUp` returns false.
 */
#include "presentation/effects/MaterialAnimationController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(MaterialAnimationController);

namespace {

constexpr const char* COLOR_MULTIPLIER = "_ColorMultiplier";

}  // namespace

void MaterialAnimationController::Describe(TypeBuilder<MaterialAnimationController>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("_targetShader", &MaterialAnimationController::_targetShader)
        .Field("_materialNameSubstring", &MaterialAnimationController::_materialNameSubstring)
        .Field("_searchChildrenForRenderer", &MaterialAnimationController::_searchChildrenForRenderer)
        .Field("_colorMultiplier", &MaterialAnimationController::_colorMultiplier)
        .Field("_targetRenderers", &MaterialAnimationController::_targetRenderers);
}

void MaterialAnimationController::EachFrame() {
    if (!_targetSet) {
        // A list that is already filled is used as it stands; the search only fills an empty one.
        if (_targetRenderers.empty()) {
            _targetRenderers = _searchChildrenForRenderer ? Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include)
                                                          : Owner().GetAll<Renderer>();
        }
        if (_targetRenderers.empty()) {
            return;
        }
        if (!CollectTargets()) {
            // Emptying the list makes the next frame search the object again, and this holds for a
            // list that was filled in beforehand too.
            _targetRenderers.clear();
            return;
        }
        _targetSet = true;
    }
    // Every renderer gets the number, whichever of its materials matched: the shaders that lack it ignore it.
    for (const Ref<Renderer>& renderer : _targetRenderers) {
        if (renderer) {
            renderer->Parameters().SetNumber(COLOR_MULTIPLIER, _colorMultiplier);
        }
    }
}

// Returns false only when a renderer has an empty material slot. Null renderers are skipped, and
// finding no matching material still counts as success. The list is cleared first, so a repeated
// attempt adds no duplicates.
bool MaterialAnimationController::CollectTargets() {
    _targetMaterials.clear();
    for (const Ref<Renderer>& renderer : _targetRenderers) {
        if (!renderer) {
            continue;
        }
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (!material) {
                return false;
            }
            const bool named =
                _materialNameSubstring.empty() || Text::Contains(material->Name(), _materialNameSubstring);
            if (material->GetShader() == _targetShader && named) {
                _targetMaterials.push_back(material);
            }
        }
    }
    return true;
}

}  // namespace zemlin
