#pragma once

namespace zemlin {

/// Adds the owner's method to an event, or takes it off again. One list of events then serves both directions of a
/// `Subscribe(bool)`, so that what is added and what is removed cannot drift apart.
template <class Source, class Owner, class Method>
void SetSubscribed(bool subscribed, Source& event, Owner* owner, Method method) {
    if (subscribed) {
        event.Add(owner, method);
    } else {
        event.Remove(owner, method);
    }
}

}  // namespace zemlin
