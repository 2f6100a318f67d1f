#pragma once

#include <string>

#include "engine/assets/PendingLoad.h"
#include "engine/reflect/Value.h"

namespace engine {

/// Adds a scene to the objects that are there already. The scene "Merge" is the resource "Scenes/Merge". One that is
/// absent or damaged is logged, and adds nothing.
class SceneLoad : public PendingLoad {
public:
    /// Answers whether it was opened.
    static bool Now(const std::string& name);
    /// Loads what the scene refers to over some frames, and opens it in the last.
    static Shared<SceneLoad> Start(std::string name);

    bool Succeeded() const { return _succeeded; }

private:
    explicit SceneLoad(std::string name) : _name(std::move(name)) {}

    float Advance() override;

    std::string _name;
    Value _document;
    std::size_t _needsLoaded = 0;
    bool _succeeded = false;
};

}  // namespace engine
