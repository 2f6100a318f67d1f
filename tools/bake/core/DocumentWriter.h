#pragma once

#include "bake/core/TrackedJob.h"

namespace bake {

inline constexpr std::string_view RECIPE_KEY = "$recipe";

/// Where the assets that recipes make go: into the pool that all resources share, or into the document itself.
enum class Recipes { Pool, Embed };

/// Checks the description of an asset, a template or a scene against the types, and answers its document (see
/// engine/assets/Document.h). An asset without a name of its own gets `name`, as does a template's root.
Value WriteDocument(TrackedJob& job, const std::string& name, const Value& description, Recipes recipes);

/// The type of the document's root, or of the object at that path below it, and those of its components. Empty if there
/// is no such object, and for a scene.
ValueList TypesAt(const Value& document, std::string_view path);

}  // namespace bake
