#pragma once

namespace zemlin {

/// Lets a component on a logic object react when a chunk hides the object and when it brings it back.
class IHideable {
public:
    virtual ~IHideable() = default;
    virtual void Hide() = 0;
    virtual void Restore() = 0;
};

}  // namespace zemlin
