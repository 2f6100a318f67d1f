#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/runtime/OrderedMap.h"

namespace engine {

/// A game's layers by name. Loading it takes the intangible ones out of the physics.
class LayerTable : public Asset {
public:
    static void Describe(TypeBuilder<LayerTable>& type);

    std::optional<int> Find(const std::string& name) const;

private:
    void WhenCreated() override;

    OrderedMap<std::string, int> _physical;
    OrderedMap<std::string, int> _intangible;  ///< Their colliders are only there to be touched.
};

}  // namespace engine
