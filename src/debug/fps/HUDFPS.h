#pragma once

#include <limits>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A small window over the game that shows the current frame rate, the slowest frame's and the average since it
/// started, each with the range it has seen. The window can be dragged; moving it starts the figures over.
class HUDFPS : public Component {
public:
    static void Describe(TypeBuilder<HUDFPS>& type);

    /// Starts the figures over.
    void StartFpsCounter() { Reset(); }
    void Reset();

    const std::string& CurrentText() const { return sFPS; }
    const std::string& MinimumText() const { return sMinFPS; }
    const std::string& AverageText() const { return sAvgFPS; }

    Rect windowRect{10, 70, 200, 100};  ///< Screen pixels from the top left.
    bool updateColor = true;            ///< Off, the texts stay white.
    bool allowDrag = true;
    float frequency = 0.5f;  ///< Seconds of game time between readings.

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

    Routine Sample();
    void TakeReading();
    void Drag();
    void DebugGui_OnGui();

    float accum = 0;  ///< Frame rates added up since the last reading.
    int frames = 0;
    float accumTotal = 0;
    int framesTotal = 0;
    Color color = Color::WHITE;
    Color minColor = Color::WHITE;
    Color avgColor = Color::WHITE;
    float minFpsMin = std::numeric_limits<float>::max();
    float minFpsMax = 0;
    float fpsMin = std::numeric_limits<float>::max();
    float fpsMax = 0;
    Rect windowRectPrev;
    std::string sFPS;
    std::string sMinFPS;
    std::string sAvgFPS;
    float timeMaxFrame = 0;  ///< Seconds.
    bool _dragging = false;
    Vec2 _dragPointer{};
};

}  // namespace zemlin
