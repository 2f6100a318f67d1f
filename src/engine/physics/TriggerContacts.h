#pragma once

namespace engine {

class Collider;
class Component;

/// Finds which triggers have been entered and left since the last fixed step, and tells both objects of each pair.
class TriggerContacts {
public:
    static void Step();

private:
    static void Tell(Collider& receiver, Collider& other, void (Component::*callback)(Collider&));
};

}  // namespace engine
