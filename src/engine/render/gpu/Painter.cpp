/*
 * Sets the GL state for each call of a draw list and hands its geometry to `MeshBinding`.
 * `BeginTarget` comes first, as its corner shifts the viewports and scissors that follow.
 * `BeginPass` sets what a whole list shares; each call then sets its own blending, depth, culling
 * and scissor, so it need not care what the one before left. A depth wipe waits in `_owedDepth`
 * until a call needs it or another wipe covers it.
 */
#include "engine/render/gpu/Painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// Whatever the mode, the target ends up with premultiplied colours, which is what lets a render texture be laid over
/// something else without dark fringes.
void SetBlending(BlendMode mode, bool premultiplied) {
    Switch(GL_BLEND, mode != BlendMode::None);
    const GLenum source = premultiplied ? GL_ONE : GL_SRC_ALPHA;
    if (mode == BlendMode::Alpha) {
        // An alpha of 0.5 over an empty target comes out as 0.5; scaling the source's alpha by
        // itself would leave 0.25.
        glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (mode == BlendMode::Additive) {
        glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
    }
}

void Wipe(std::optional<Color> color) {
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    // `glClear` obeys the depth mask, which an earlier call may have turned off. It obeys the
    // scissor too, so callers set that first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Vec4 TextureScaleAndOffset(const Material* material) {
    return material ? Vec4(material->TextureScale(), material->TextureOffset()) : Vec4(1, 1, 0, 0);
}

}  // namespace

void Painter::BeginTarget(int left, int bottom) {
    _left = left;
    _bottom = bottom;
    _owedDepth.reset();
}

void Painter::SettleDepth() {
    if (_owedDepth) {
        Confine(*_owedDepth);
        Wipe(std::nullopt);
        _owedDepth.reset();
    }
}

void Painter::SettleDepthOutside(const PixelRect& area) {
    if (_owedDepth && !area.Contains(*_owedDepth)) {
        SettleDepth();
    }
    _owedDepth.reset();
}

void Painter::ClearAll(Color color) {
    _owedDepth.reset();
    glDisable(GL_SCISSOR_TEST);
    Wipe(color);
}

void Painter::Clear(const PixelRect& area, std::optional<Color> color) {
    // Only one area can be owed, so an earlier one that sticks out of this area is wiped now,
    // before it is forgotten.
    SettleDepthOutside(area);
    if (!color) {
        _owedDepth = area;
        return;
    }
    Confine(area);
    Wipe(color);
}

void Painter::Confine(const PixelRect& area) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(_left + area.x, _bottom + area.y, area.width, area.height);
}

void Painter::Paint(const DrawList& list) {
    if (list.Calls().empty()) {
        return;
    }
    BeginPass(list);
    for (const DrawCall& call : list.Calls()) {
        Paint(call, list.From());
    }
}

void Painter::BeginPass(const DrawList& list) {
    const Viewpoint& viewpoint = list.From();
    // The new number is how each program notices that its pass uniforms are out of date. The
    // conjugate of a unit quaternion is its inverse, so `viewRotation` turns world directions into
    // the camera's.
    _pass = {
        .number = _pass.number + 1,
        .viewProjection = list.ViewProjection(),
        .viewRotation = glm::mat4_cast(glm::conjugate(viewpoint.rotation)),
        .cameraPosition = viewpoint.position,
        .time = Time::Scaled(),
    };
    glViewport(_left + viewpoint.pixels.x, _bottom + viewpoint.pixels.y, viewpoint.pixels.width,
               viewpoint.pixels.height);
    // `Behind` calls draw at depth 1, which must still pass where the buffer holds the 1 it was
    // wiped to.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    _geometry.SetPlacements(list.Placements());
}

void Painter::Paint(const DrawCall& call, const Viewpoint& viewpoint) {
    const ShaderSettings& settings = call.shader->Settings();
    const ShaderVariant variant{
        .textured = call.texture != nullptr,
        .premultiplied = call.texture && call.texture->IsPremultiplied(),
        .bent = settings.bends && viewpoint.bendsWorld,
    };
    ShaderProgram* program = call.shader->Program(variant);
    if (!program) {
        return;
    }
    // Has to precede the state set below, since the wipe changes both the scissor and the depth
    // mask.
    if (settings.depth != DepthMode::None) {
        SettleDepth();
    }
    program->Use(_pass, settings.defaults);
    program->SetValues(call.parameters, call.material ? &call.material->Values() : nullptr,
                       TextureScaleAndOffset(call.material));
    if (call.texture) {
        call.texture->Bind();
    }

    SetBlending(settings.blend, variant.premultiplied);
    Switch(GL_DEPTH_TEST, settings.depth != DepthMode::None);
    glDepthMask(settings.depth == DepthMode::Write);
    // A range of one value puts every pixel exactly on the far plane, however its depth would be interpolated.
    const float nearest = settings.depth == DepthMode::Behind ? 1 : 0;
    glDepthRangef(nearest, 1);
    Switch(GL_CULL_FACE, call.mesh && !settings.twoSided);
    // A mirrored placement reverses the winding of its triangles, so the opposite order then marks
    // the front.
    glFrontFace(call.mirrored ? GL_CCW : GL_CW);
    if (call.clip) {
        Confine(*call.clip);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    _geometry.Draw(call);
}

}  // namespace engine
