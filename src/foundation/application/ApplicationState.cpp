/*
 * Keeps one component that turns the engine's pause, focus and quit calls into events and flags.
 * The static accessors reach it through `GetInstance`, which makes it on demand until quitting has
 * begun.
 */
#include "foundation/application/ApplicationState.h"

#include "engine/platform/Console.h"
#include "engine/scene/Scene.h"

namespace zemlin {

namespace {

constexpr const char* LOG_PREFIX = "[ApplicationState] ";

constinit Ref<ApplicationState> instance;
constinit bool hasBegunQuitting = false;
// Takes the place of the component's events once it is gone, so that a late subscriber still gets
// a valid reference.
constinit Event<> neverRaised;

}  // namespace

Ref<ApplicationState> ApplicationState::GetInstance() {
    // A component still alive is returned even while quitting; only making a new one is refused.
    if (!instance && hasBegunQuitting) {
        LogWarning("Cannot create instance while quitting");
        return nullptr;
    }
    if (!instance) {
        instance = Scene::Create("ApplicationState").Add<ApplicationState>();
    }
    return instance;
}

bool ApplicationState::isPaused() {
    return GetInstance() && instance->_isPaused;
}

bool ApplicationState::hasFocus() {
    return GetInstance() && instance->_hasFocus;
}

void ApplicationState::Log(std::string_view message) {
    Console::Message(LOG_PREFIX + std::string(message));
}

void ApplicationState::LogWarning(std::string_view message) {
    Console::Warning(LOG_PREFIX + std::string(message));
}

Event<>& ApplicationState::LiveEvent(Event<> ApplicationState::* event) {
    return GetInstance() ? (*instance).*event : neverRaised;
}

void ApplicationState::WhenPaused(bool nowPaused) {
    // Set before the event, so that a handler asking `isPaused` gets the new state.
    _isPaused = nowPaused;
    (nowPaused ? _paused : _resumed).Raise();
}

void ApplicationState::WhenFocused(bool nowFocused) {
    _hasFocus = nowFocused;
    (nowFocused ? _focused : _unfocused).Raise();
}

void ApplicationState::WhenQuitting() {
    hasBegunQuitting = true;
    _quit.Raise();
}

}  // namespace zemlin
