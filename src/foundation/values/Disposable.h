#pragma once

namespace zemlin {

/// Only holds its object; releasing that is up to the user.
template <class T>
struct Disposable {
    T ReferencedObject;
};

}  // namespace zemlin
