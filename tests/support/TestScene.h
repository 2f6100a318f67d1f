#pragma once

#include <chrono>
#include <tuple>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {

using namespace std::chrono_literals;

/// The arguments of every raise of an event.
template <class... Args>
class Recording {
public:
    using Raise = std::tuple<std::decay_t<Args>...>;

    explicit Recording(Event<Args...>& event) {
        event.Add(Unowned([raises = _raises](Args... args) { raises->emplace_back(args...); }));
    }

    int Count() const { return static_cast<int>(_raises->size()); }
    const std::vector<Raise>& Raises() const { return *_raises; }

private:
    Shared<std::vector<Raise>> _raises = MakeShared<std::vector<Raise>>();
};

/// The real engine on stepped clocks, without a picture. The test fails if an exception escapes a callback that it
/// did not say to expect.
class TestScene {
public:
    explicit TestScene(int framesPerSecond = 60);
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;
    ~TestScene();

    /// A new component on a new root object.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        return Scene::Create("Test").Add<T>(std::forward<Args>(args)...);
    }

    /// A live copy of a template, from this program's test content or the shipped content. Throws if there is none.
    template <class T = SceneObject>
    Ref<T> Spawn(std::string_view resource) {
        return Instantiate(Resources::Load<T>(resource));
    }

    /// A small solid sphere with that tag.
    SceneObject& SpawnBody(std::string tag, Vec3 position);

    template <class... Args>
    Recording<Args...> Record(Event<Args...>& event) {
        return Recording<Args...>(event);
    }

    void Step(int frames = 1);
    /// The nearest whole number of frames.
    void Run(std::chrono::duration<double> realTime);

    /// Answers whether the condition came to hold in time.
    template <class Condition>
    [[nodiscard]] bool RunUntil(const Condition& holds, std::chrono::duration<double> limit = 10s) {
        for (int frame = FramesIn(limit); frame > 0 && !holds(); --frame) {
            Step();
        }
        return holds();
    }

    void ExpectEscapedExceptions(int count) { _expectedExceptions += count; }

private:
    int FramesIn(std::chrono::duration<double> time) const { return RoundToInt(time.count() * _framesPerSecond); }

    int _framesPerSecond;
    int _expectedExceptions;
};

}  // namespace engine
