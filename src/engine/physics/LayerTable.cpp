/*
 * Looks up layer numbers by name and, on creation, makes each intangible layer ignore all layers
 * in `Physics`, itself included.
 */
#include "engine/physics/LayerTable.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(LayerTable);

void LayerTable::Describe(TypeBuilder<LayerTable>& type) {
    type.Base<Asset>().Field("physical", &LayerTable::_physical).Field("intangible", &LayerTable::_intangible);
}

std::optional<int> LayerTable::Find(const std::string& name) const {
    // A name in both maps takes its physical layer; one in neither falls through to the second map
    // and yields nothing.
    const auto& layers = _physical.contains(name) ? _physical : _intangible;
    return layers.contains(name) ? std::optional(layers.at(name)) : std::nullopt;
}

void LayerTable::WhenCreated() {
    for (const auto& [name, layer] : _intangible) {
        for (int other = 0; other < LAYER_COUNT; ++other) {
            Physics::SetLayersCollide(layer, other, false);
        }
    }
}

}  // namespace engine
