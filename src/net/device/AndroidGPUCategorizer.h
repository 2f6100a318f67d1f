#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(GPUCategory, Unknown, VeryLow, Low, Medium, High, Extreme);

struct CategoryThresholds {
    float high = 0;  ///< The score from which a chip counts as `High`.
};

/// Rates the device's graphics chip by looking its name up in a list of known ones.
class AndroidGPUCategorizer {
public:
    static constexpr const char* GPU_SCORES_PATH = "Tarvo/Performance/AndroidGPUScores";

    /// Gets the name of a chip that is not in the list. `Initialize` replaces its handlers.
    static inline constinit Event<const std::string&> unknownGPUHandler;

    static void Initialize(CategoryThresholds thresholds, const Callback<const std::string&>& onUnknownGPU);
    static bool IsSupportedOnPlatform();
    static GPUCategory GetCategoryFromScore(int score, CategoryThresholds thresholds);

    static int gpuScore() { return _gpuScore; }
    static GPUCategory gpuCategory() { return _gpuCategory; }
    static std::string gpuInfo();

private:
    static inline int _gpuScore = 0;
    static inline GPUCategory _gpuCategory = GPUCategory::Unknown;
};

}  // namespace zemlin
