#pragma once

#include <string>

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

}  // namespace zemlin
