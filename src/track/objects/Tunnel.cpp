/*
 * Dips the camera when a collider tagged Player enters, and ends the dip when the game raises
 * OnStageMenuSequence. Each tunnel asks for the menu subscription on creation, but a single static
 * handler serves them all.
 */
#include "track/objects/Tunnel.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(Tunnel);

namespace {

/// Takes the camera out of its tunnel dip when the menu comes back. One for all tunnels, kept for good.
class TunnelExitOnMenu : public Object {
public:
    static void Subscribe() {
        static constinit Shared<TunnelExitOnMenu> handler;
        if (handler) {
            return;
        }
        const Ref<Game> game = Game::Instance();
        // Without a game the handler stays empty, so the next tunnel created tries again. Once it
        // is set, later calls return above and the camera exit is not subscribed twice.
        if (!game) {
            return;
        }
        handler = MakeShared<TunnelExitOnMenu>();
        game->OnStageMenuSequence.Add(handler.Get(), &TunnelExitOnMenu::ExitCameraModifier);
    }

private:
    void ExitCameraModifier() {
        if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
            camera->ExitCameraModifierCollider();
        }
    }
};

}  // namespace

void Tunnel::Describe(TypeBuilder<Tunnel>& type) {
    type.Base<Component>().Field("_tunnelLength", &Tunnel::_tunnelLength);
}

void Tunnel::WhenCreated() {
    TunnelExitOnMenu::Subscribe();
}

void Tunnel::WhenTriggerEntered(Collider& other) {
    if (!other.HasTag("Player")) {
        return;
    }
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->EnterCameraModifierCollider(_tunnelLength);
    }
}

}  // namespace zemlin
