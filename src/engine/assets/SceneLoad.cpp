/*
 * Opens scenes from their documents, at once through Now or in steps through Advance. Both read
 * with ReadScene and end in Open, which builds the objects and hands their roots to the Scene.
 * Exceptions from reading and building are logged and become a null document or false.
 */
#include "engine/assets/SceneLoad.h"

#include <fmt/core.h>

#include "engine/assets/Document.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr double SECONDS_PER_FRAME = 0.03;  ///< More loads sooner, but a progress bar stutters.

void Report(const std::string& name, const std::exception& error) {
    Console::Error(fmt::format("Cannot load the scene '{}': {}", name, error.what()));
}

/// Null if it cannot be read.
Value ReadScene(const std::string& name) {
    try {
        Value document = ReadDocument("Scenes/" + name);
        if (document["isScene"] != true) {
            throw FileNotFoundError("There is no such scene.");
        }
        return document;
    } catch (const std::exception& error) {
        Report(name, error);
        return {};
    }
}

bool Open(const std::string& name, const Value& document) {
    std::vector<Ref<SceneObject>> roots;
    try {
        DocumentObjects objects(document);
        for (const Ref<Object>& root : objects.Roots()) {
            roots.emplace_back(*root.As<SceneObject>());
        }
        objects.Fill();
    } catch (const std::exception& error) {
        Report(name, error);
        return false;
    }
    // Reached only once every object is built and filled, so a document that fails halfway adds no
    // roots.
    Scene::Open(name, roots);
    return true;
}

}  // namespace

bool SceneLoad::Now(const std::string& name) {
    const Value document = ReadScene(name);
    return !document.IsNull() && Open(name, document);
}

Shared<SceneLoad> SceneLoad::Start(std::string name) {
    const auto load = Shared<SceneLoad>::Adopt(new SceneLoad(std::move(name)));
    Begin(load);
    return load;
}

// The first call only reads the document, each later one loads some needs, and the last opens the
// scene. With three needs, progress can go 0, 1/4, 2/4, 3/4, 1. A scene that can't be read also
// returns 1, with _succeeded still false.
float SceneLoad::Advance() {
    if (_document.IsNull()) {
        _document = ReadScene(_name);
        return _document.IsNull() ? 1 : 0;
    }

    const ValueList& needs = _document["needs"].AsList();
    if (_needsLoaded == needs.size()) {
        _succeeded = Open(_name, std::exchange(_document, {}));
        return 1;
    }

    const double deadline = RealClock::Seconds() + SECONDS_PER_FRAME;
    // Loads at least one need a call, however slow, so progress never stalls.
    do {
        Resources::Load<Object>(needs[_needsLoaded++].AsText());
    } while (_needsLoaded < needs.size() && RealClock::Seconds() < deadline);
    // The scene itself counts as one more.
    return static_cast<float>(_needsLoaded) / static_cast<float>(needs.size() + 1);
}

}  // namespace engine
