#pragma once

#include <string>

namespace engine {

/// Facts about the current GL context.
class GpuDevice {
public:
    static std::string Name();

    /// Whether the processor is doing the GPU's work.
    static bool IsSoftware();

    /// Samples a pixel for smooth edges, as the quality level asks: 0 in software, where four would add most of a
    /// frame's cost again.
    static int Samples();
};

}  // namespace engine
