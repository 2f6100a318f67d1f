#pragma once

#include <span>

namespace engine {

class DrawList;

/// Anything that cameras draw: renderers, and the panels of widgets.
class DrawSource {
public:
    /// Called for each camera, between `StartDrawing` and `StopDrawing`. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;

    /// Those that are drawing, in no particular order.
    static std::span<DrawSource* const> All();

protected:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;
    virtual ~DrawSource() { StopDrawing(); }

    /// Both are harmless when repeated.
    void StartDrawing();
    void StopDrawing();

private:
    static constexpr int NOT_DRAWING = -1;

    int _slot = NOT_DRAWING;
};

}  // namespace engine
