#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// Handlers of a plug-in's callback messages that do nothing but raise one event of the bridge, so that a bridge's
// description reads as its table of messages:
//
//     .Handler("_callback_onConnect", &RaiseWithText<&ITapjoyBridge::onConnect, TapjoyAndroid>)

/// Raises the event with the message's text.
template <auto event, class Bridge>
void RaiseWithText(Bridge& bridge, const std::string& text) {
    (bridge.*event).Raise(text);
}

/// Raises the event and drops the message's text, which carries nothing.
template <auto event, class Bridge>
void RaiseBare(Bridge& bridge) {
    (bridge.*event).Raise();
}

/// Raises the second event with the arguments of each raise of the first. The second must outlive the first.
template <class... Args>
void Forward(Event<Args...>& from, Event<Args...>& to) {
    from.Add(Unowned([&to](Args... args) { to.Raise(args...); }));
}

}  // namespace zemlin
