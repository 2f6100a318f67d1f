#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Canvas;

/// A texture with alpha and depth that a camera draws into. Its camera draws only in frames that show the texture, or
/// when asked to by `Camera::Render`.
class RenderTexture : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    static Ref<RenderTexture> Create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;

    /// Whether edges are multisampled, which happens only on real hardware.
    bool SmoothEdges() const { return _smoothEdges; }
    void SetSmoothEdges(bool smooth) { _smoothEdges = smooth; }

    /// Makes it fully transparent.
    void Clear() { _gpu.Invalidate(); }

    /// What was last drawn, with colours no longer multiplied by alpha. Needs a GL context.
    Image ReadPixels() const;

    bool IsPremultiplied() const override { return true; }
    void Bind() const override;

    /// What the renderer draws on. Needs a GL context.
    Canvas& PreparedCanvas() const;

private:
    bool _smoothEdges = true;
    std::unique_ptr<Canvas> _canvas;
};

}  // namespace engine
