/*
 * Holds one set of layer numbers, filled at the first `Instance` or by an explicit `Init`.
 */
#include "foundation/application/Layers.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/physics/LayerTable.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constinit std::optional<Layers> instance;

}  // namespace

const Layers& Layers::Instance() {
    if (!instance) {
        Init();
    }
    return *instance;
}

void Layers::Init() {
    // Constructing a `Layers` runs `FindLayer` for each member. A later call assigns the new
    // numbers in place, so references from `Instance` stay valid and see them.
    instance = Layers();
}

int Layers::FindLayer(const std::string& name) {
    const auto table = Resources::Load<LayerTable>("Layers");
    const std::optional<int> layer = table ? table->Find(name) : std::nullopt;
    if (!layer) {
        QuexDebug::LogError("Could not find layer '" + name + "'.");
    }
    return layer.value_or(-1);
}

}  // namespace zemlin
