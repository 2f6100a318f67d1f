#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The application's pause, focus and quit as static events. Any use creates the component that hears them. Once the
/// application has quit and that component is gone, the flags read false and subscriptions go nowhere.
class ApplicationState : public Component {
public:
    static Ref<ApplicationState> GetInstance();

    static bool isPaused();
    static bool hasFocus();
    static bool isQuitting() { return !GetInstance(); }

    static Event<>& paused() { return LiveEvent(&ApplicationState::_paused); }
    static Event<>& resumed() { return LiveEvent(&ApplicationState::_resumed); }
    static Event<>& focused() { return LiveEvent(&ApplicationState::_focused); }
    static Event<>& unfocused() { return LiveEvent(&ApplicationState::_unfocused); }
    static Event<>& quit() { return LiveEvent(&ApplicationState::_quit); }

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);

private:
    static Event<>& LiveEvent(Event<> ApplicationState::* event);

    void WhenPaused(bool nowPaused) override;
    void WhenFocused(bool nowFocused) override;
    void WhenQuitting() override;

    Event<> _paused;
    Event<> _resumed;
    Event<> _focused;
    Event<> _unfocused;
    Event<> _quit;
    bool _isPaused = false;
    bool _hasFocus = true;
};

}  // namespace zemlin
