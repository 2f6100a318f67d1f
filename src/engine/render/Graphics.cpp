/*
 * Plans a frame as a row of passes, one per camera plus the debug overlay, and paints them.
 * `FramePlan` collects the draw lists without touching GL. `PlanAndPaintTextures` then paints the
 * passes that have a texture as target, and the screen's passes follow, since they may draw with
 * those textures. Window frames, screenshots and fragment counts share this path and differ in
 * where the screen's passes go. One shared state holds the plan, painter and canvas from frame to
 * frame, so a new plan replaces the last one.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawSource.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/render/gpu/Canvas.h"
#include "engine/render/gpu/FragmentCounter.h"
#include "engine/render/gpu/GpuDevice.h"
#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/ShaderProgram.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

/// What one camera draws; the overlay's has no camera.
struct Pass {
    const Camera* camera = nullptr;
    DrawList list;

    RenderTexture* Target() const { return camera ? camera->Target().Get() : nullptr; }

    void Collect(const Camera& source) {
        camera = &source;
        list.Begin(source.CurrentViewpoint());
        // With no pixels to fill, the sources are not asked at all, and the list finishes empty.
        if (!list.From().pixels.IsEmpty()) {
            for (DrawSource* drawn : DrawSource::All()) {
                drawn->Submit(list);
            }
        }
        list.Finish();
    }

    // Looks at the `texture` of each call, so a target counts as shown only where a call draws
    // with it as that.
    bool Shows(const Texture* texture) const {
        return std::ranges::any_of(list.Calls(), [&](const DrawCall& call) { return call.texture == texture; });
    }
};

/// The passes of one frame. Their memory is kept for the next.
class FramePlan {
public:
    // Screen cameras are collected first because `IsShown` searches the passes made so far. A
    // texture camera can also be needed by another texture's pass, if that one was collected
    // before it.
    void Make() {
        _count = 0;
        OrderCameras();
        for (const Camera* camera : _cameras) {
            if (camera->Target().IsNull()) {
                Add().Collect(*camera);
            }
        }
        for (const Camera* camera : _cameras) {
            if (camera->Target() && IsShown(*camera->Target())) {
                Add().Collect(*camera);
            }
        }
        if (DebugGui::IsShowing()) {
            Pass& overlay = Add();
            // The pass may have served a camera in an earlier frame, and a camera left here would
            // give the overlay its target and clearing.
            overlay.camera = nullptr;
            DebugGui::Collect(overlay.list);
        }
    }

    // Only the first `_count` passes belong to this frame; any beyond are kept from a larger one.
    auto Passes() const { return std::ranges::subrange(_passes.begin(), _passes.begin() + _count); }

    FrameStatistics Statistics() const {
        FrameStatistics statistics;
        for (const Pass& pass : Passes()) {
            for (const DrawCall& call : pass.list.Calls()) {
                statistics.triangles += call.TriangleCount();
                ++statistics.draws;
            }
        }
        return statistics;
    }

private:
    /// By insertion, which is stable and needs no scratch memory.
    void OrderCameras() {
        _cameras.clear();
        for (const Camera* camera : Camera::All()) {
            // The upper bound puts a camera after those of equal depth: depths 0, 1, 0 become the
            // first 0, the second 0, then 1.
            _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth(), {}, &Camera::Depth), camera);
        }
    }

    // A reused pass still holds what an earlier frame put there, so the caller must fill it anew.
    Pass& Add() {
        if (_count == std::ssize(_passes)) {
            _passes.emplace_back();
        }
        return _passes[_count++];
    }

    bool IsShown(const Texture& texture) const {
        return std::ranges::any_of(Passes(), [&](const Pass& pass) { return pass.Shows(&texture); });
    }

    std::vector<const Camera*> _cameras;
    std::deque<Pass> _passes;  ///< A list's calls point into it, so passes must not move.
    int _count = 0;
};

struct GraphicsState {
    bool hasContext = false;
    FramePlan plan;
    Pass onDemand;
    Painter painter;
    Canvas screen;
    FragmentCounter counter;
    std::vector<int> fragmentTotals;
    FrameStatistics lastFrame;
};

constinit FirstUse<GraphicsState> state;

void Paint(const Pass& pass) {
    const ClearMode clears = pass.camera ? pass.camera->Clears() : ClearMode::Nothing;
    if (clears == ClearMode::Depth) {
        // No colour is given, so what earlier passes painted stays and only depth starts afresh.
        state->painter.Clear(pass.list.From().pixels, std::nullopt);
    } else if (clears != ClearMode::Nothing) {
        const Color color = pass.camera->BackgroundColor();
        // Textures get their background multiplied by alpha: (1, 0.5, 0) at alpha 0.5 becomes
        // (0.5, 0.25, 0), with alpha still 0.5. The screen gets the plain colour at full alpha.
        const Color premultiplied = (color * color.a).WithAlpha(color.a);
        state->painter.Clear(pass.list.From().pixels, pass.Target() ? premultiplied : color.WithAlpha(1));
    }
    state->painter.Paint(pass.list);
}

// The pass must have a target; both callers check before they come here.
void PaintTexture(const Pass& pass) {
    Canvas& canvas = pass.Target()->PreparedCanvas();
    canvas.Begin();
    state->painter.BeginTarget(0, 0);
    Paint(pass);
    state->painter.SettleDepth();
    canvas.Finish();
}

void PlanAndPaintTextures() {
    state->plan.Make();
    // Covers the whole plan, so the passes into textures and the overlay are included.
    state->lastFrame = state->plan.Statistics();
    for (const Pass& pass : state->plan.Passes()) {
        if (pass.Target()) {
            PaintTexture(pass);
        }
    }
}

/// The screen's depth is not kept: the next frame starts by wiping it.
void PaintScreen(int left, int bottom) {
    state->painter.BeginTarget(left, bottom);
    state->painter.ClearAll(Color::BLACK);
    for (const Pass& pass : state->plan.Passes()) {
        if (!pass.Target()) {
            Paint(pass);
        }
    }
}

void PaintScreenOnCanvas() {
    state->screen.Prepare(Display::Width(), Display::Height(), GpuDevice::Samples());
    state->screen.Begin();
    PaintScreen(0, 0);
    state->screen.Finish();
}

/// Paints the screen's passes with the counter on, and adds what each one counted to `passes`.
FragmentCount CountScreenFragments(FragmentTally tally, std::vector<PassFragments>& passes) {
    const int width = Display::Width();
    const int height = Display::Height();
    const double pixels = static_cast<double>(width) * height;
    std::vector<int>& totals = state->fragmentTotals;
    // The totals start at 0 for each tally and then run on across the passes, so a pass's share is
    // the growth of their sum. On 100 pixels, sums of 150 and then 240 give the passes 1.5 and
    // 0.9, and the picture a mean of 2.4.
    totals.assign(static_cast<std::size_t>(width) * height, 0);
    state->counter.Begin(width, height, tally);
    state->painter.BeginTarget(0, 0);
    state->painter.ClearAll(Color::BLACK);

    double counted = 0;
    std::size_t passNumber = 0;
    for (const Pass& pass : state->plan.Passes()) {
        if (pass.Target()) {
            continue;
        }
        Paint(pass);
        state->counter.Collect(totals);
        const double sum = std::accumulate(totals.begin(), totals.end(), 0.0);
        // The first tally creates the entries and the second finds them by number, which works
        // because both walk the same plan.
        if (passNumber == passes.size()) {
            passes.push_back({.camera = pass.camera ? pass.camera->Name() : std::string()});
        }
        (tally == FragmentTally::Passed ? passes[passNumber].passed : passes[passNumber].tested) =
            (sum - counted) / pixels;
        counted = sum;
        ++passNumber;
    }
    return {.mean = counted / pixels, .most = totals.empty() ? 0 : std::ranges::max(totals)};
}

void RequireContext() {
    if (!state->hasContext) {
        throw InvalidOperationError("There is no GL context to draw with.");
    }
}

}  // namespace

void Graphics::AttachContext() {
    state->hasContext = true;
}

void Graphics::DetachContext() {
    state->hasContext = false;
    // GL object names mean nothing in another context, so the copies are forgotten along with this
    // one.
    GpuCopy::ForgetAll();
}

bool Graphics::HasContext() {
    return state->hasContext;
}

void Graphics::DrawFrame(int left, int bottom) {
    RequireContext();
    PlanAndPaintTextures();
    // Without multisampling the passes go straight into the window. Otherwise they are painted on
    // a canvas of the screen's size and copied over.
    if (GpuDevice::Samples() == 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        PaintScreen(left, bottom);
    } else {
        PaintScreenOnCanvas();
        // Painting on the canvas bound another framebuffer. The window is cleared as well, because
        // the copy covers only the screen's part of it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        state->painter.BeginTarget(left, bottom);
        state->painter.ClearAll(Color::BLACK);
        state->screen.CopyToWindow(left, bottom);
    }
    ShaderProgram::ReleaseCompiler();
}

Image Graphics::Screenshot() {
    RequireContext();
    PlanAndPaintTextures();
    // Uses the canvas whatever the sample count, so the picture can be read back and the window is
    // left alone.
    PaintScreenOnCanvas();
    return state->screen.Read();
}

FragmentCounts Graphics::CountFragments() {
    RequireContext();
    // Planned once for both tallies, so they count the same draws. Textures are painted only this
    // once; the screen's passes are painted twice.
    PlanAndPaintTextures();
    FragmentCounts counts;
    counts.passed = CountScreenFragments(FragmentTally::Passed, counts.passes);
    counts.tested = CountScreenFragments(FragmentTally::Tested, counts.passes);
    FragmentCounter::End();
    return counts;
}

void Graphics::WaitForDrawing() {
    RequireContext();
    glFinish();
}

FrameStatistics Graphics::LastFrame() {
    return state->lastFrame;
}

FrameStatistics Graphics::MeasureFrame() {
    // Replaces the shared plan but leaves `lastFrame` as it was.
    state->plan.Make();
    return state->plan.Statistics();
}

std::string Graphics::DeviceName() {
    return HasContext() ? GpuDevice::Name() : std::string();
}

void Graphics::DrawToTexture(const Camera& camera) {
    // Does nothing without a context or a target, where the public drawing calls would throw. Its
    // own pass keeps the frame's plan untouched.
    if (HasContext() && camera.Target()) {
        state->onDemand.Collect(camera);
        PaintTexture(state->onDemand);
    }
}

}  // namespace engine
