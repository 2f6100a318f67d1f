#pragma once

namespace engine {

// The marks that the engine itself reads. Any other small struct can be a mark too.

/// On a member: no loader, mapper or copy touches it. It can still be found by name, and animated.
struct NotStored {};

/// On a member. Without one of these, a member is public unless its name starts with an underscore.
struct Public {};
struct NonPublic {};

/// On a component type: within each phase of the frame it runs before, or after, all unmarked types.
struct RunFirst {};
struct RunLast {};

/// On a small record: content may give it as a list of its fields in order, `{0, 1, 0}`, and leave out the last ones.
struct Positional {};

}  // namespace engine
