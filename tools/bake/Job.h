#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace bake {

using namespace engine;

/// The baking of one source file, or of one recipe. Jobs run side by side on worker threads, and what they make is
/// reused for as long as everything that they read through this class stays the same. So a job reads nothing by other
/// means, keeps no state between calls, and stays clear of the scene, `Resources` and `Asset::Create`.
///
/// Any `std::exception` fails the job. The baker adds the file and the object to its message.
///
/// A *description* says what a resource or a field holds:
///
/// | description | is |
/// |---|---|
/// | `{"$type": "Texture", "width": 64, ...}` | an asset, by its described members |
/// | `{"$recipe": "mesh", ...}` | the asset that a `Recipe` makes of the other entries |
/// | `"Materials/Paint"` | in a field that is a reference: another resource |
class Job {
public:
    virtual ~Job() = default;

    /// A path starts at the content folder, unless it is rooted, as that of a system font is.
    virtual Bytes Read(const std::string& path) = 0;
    std::string ReadText(const std::string& path) { return std::string(AsText(Read(path))); }
    virtual bool Exists(const std::string& path) = 0;
    /// The paths of the files in and below a folder of the content, sorted.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    /// Checks a description against the types and makes it the resource of that path.
    virtual void Emit(const std::string& resource, const Value& description) = 0;
    /// Runs a recipe, or recalls what it made: an asset's description.
    virtual Value Make(const Value& recipe) = 0;

    /// Says that a name exists, such as the "sprite" "Coin". From a recipe, it also exists within the resource that
    /// holds the recipe.
    virtual void Offer(std::string_view group, std::string_view name) = 0;
    /// Fails the bake, once every job has run, unless some job offers that name: `within` that resource, if given.
    virtual void Expect(std::string_view group, std::string_view name, std::string_view within = {}) = 0;
};

/// A source's path without its extension.
std::string ResourceOf(std::string_view source);

}  // namespace bake
