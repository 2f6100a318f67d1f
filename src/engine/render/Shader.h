#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/reflect/Described.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class ShaderProgram;

/// A camera draws low queues first. Up to `LAST_SOLID` it draws near things first, beyond that far things first.
namespace DrawQueue {
constexpr int BACKGROUND = 1000;
constexpr int SOLID = 2000;
constexpr int LAST_SOLID = 2500;
constexpr int TRANSPARENT = 3000;
}  // namespace DrawQueue

enum class BlendMode { None, Alpha, Additive };
/// `Behind` is tested on the far plane and writes nothing: it shows only where nothing else has been drawn.
enum class DepthMode { Write, Test, None, Behind };

/// What a shader's `#pragma` lines say.
struct ShaderSettings {
    std::string name;
    int queue = DrawQueue::SOLID;
    BlendMode blend = BlendMode::None;
    DepthMode depth = DepthMode::Write;
    bool twoSided = false;
    bool bends = false;      ///< Follows the global "_Distort" under a camera that bends the world.
    bool displaces = false;  ///< Its vertex stage moves vertices away from where the mesh has them.
    ShaderValues defaults;
};

/// What the renderer tells a shader about a draw. Each combination is compiled on first use.
struct ShaderVariant {
    bool textured = false;
    bool premultiplied = false;
    bool bent = false;
};

/// One GLSL ES 3.0 text for both stages, with its draw state in `#pragma` lines. docs/engine.md has the vocabulary.
class Shader : public Asset {
public:
    /// The shader of widgets: vertex colour times texture, blended, ignoring depth. Built in.
    static constexpr std::string_view FLAT_NAME = "Unlit/Transparent Colored";

    static void Describe(TypeBuilder<Shader>& type);

    /// Throws `FormatError` for a `#pragma` that makes no sense.
    static Ref<Shader> Create(std::string source);

    /// By the name that its source gives it, among the built-in one and the resources in "Shaders". None if absent.
    static Ref<Shader> Find(std::string_view name);
    static Shader& Flat();

    /// Throws `FormatError` for a `#pragma` that makes no sense.
    static ShaderSettings ReadSettings(std::string_view source);

    Shader();
    ~Shader() override;

    const std::string& Source() const { return _source; }
    const ShaderSettings& Settings() const { return _settings; }

    /// Null, with one logged error, if it does not compile. Needs a GL context.
    ShaderProgram* Program(ShaderVariant variant) const;

private:
    struct Programs;

    void SetSource(std::string source);

    std::string _source;
    ShaderSettings _settings;
    std::unique_ptr<Programs> _programs;
};

}  // namespace engine
