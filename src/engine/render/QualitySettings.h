#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// One named level of picture quality.
struct QualityLevel {
    static void Describe(TypeBuilder<QualityLevel>& type);

    std::string name;
    /// Samples a pixel for smooth edges, on hardware only; the device's own limit caps it. 0 draws hard edges.
    int antiAliasing = 4;
};

/// A game's quality levels, in the resource "QualityLevels". The first is the one that the program starts at.
class QualityLevels : public Asset {
public:
    static void Describe(TypeBuilder<QualityLevels>& type);

    const std::vector<QualityLevel>& Levels() const { return _levels; }

private:
    std::vector<QualityLevel> _levels;
};

/// The level of picture quality that the program draws at, chosen by name from the game's list. Without a list there
/// is one level, with no name, that draws as the device allows. Main thread only.
class QualitySettings {
public:
    /// In the order of the list.
    static std::vector<std::string> Names();
    /// An index into `Names`.
    static int Level();
    /// Out of range changes nothing. The costly changes, such as a new multisampled canvas, happen at the next
    /// frame either way: `applyExpensiveChanges` is there for callers that want to say so.
    static void SetLevel(int index, bool applyExpensiveChanges = true);
    /// Of the current level.
    static int AntiAliasing();
};

}  // namespace engine
