#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gpu/GpuCopy.h"

namespace engine {

/// The locations of the vertex inputs that every shader is given.
enum class VertexInput : unsigned { Position, Normal, Color, Uv, SecondUv, Placement };

/// What stays the same for all the draws of one camera.
struct PassValues {
    int number = 0;  ///< Differs from pass to pass.
    Mat4 viewProjection;
    Mat4 viewRotation;
    Vec3 cameraPosition;
    float time = 0;
};

/// One variant of a shader, compiled. It remembers the values that it was given and sends GL only the changes.
class ShaderProgram {
public:
    /// Compiles on first use in a context. False if that failed, which is logged once.
    bool Prepare(const Shader& shader, ShaderVariant variant);

    void Use(const PassValues& pass, const ShaderValues& defaults);

    /// Lets the driver free what it keeps for compiling, and the heap give back what that left free, if anything was
    /// compiled since the last call. The compiler comes back by itself, at some cost, when a program is next compiled,
    /// so call it once a frame that may have compiled some.
    static void ReleaseCompiler();

    /// For the program in use. Either set of values may be null.
    void SetValues(const ShaderValues* parameters, const ShaderValues* material, Vec4 textureScaleAndOffset);

private:
    struct Uniform {
        std::string name;
        int location = -1;
        int components = 0;
        Vec4 fallback;  ///< The global or the default, as of this pass.
        std::optional<Vec4> sent;

        void Send(Vec4 value);
    };

    bool Link(const Shader& shader, ShaderVariant variant);
    void FindUniforms();

    GpuCopy _gpu{GpuCopy::Kind::Program};
    bool _linked = false;
    int _pass = 0;
    std::vector<Uniform> _values;
    Uniform _textureTransform;
    int _viewProjection = -1;
    int _viewRotation = -1;
    int _cameraPosition = -1;
    int _time = -1;
};

}  // namespace engine
