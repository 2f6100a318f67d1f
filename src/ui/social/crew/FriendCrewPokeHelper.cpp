/*
 * Offers one friend for poking and withdraws the offer as soon as it is clicked. ActivatePoke
 * stores the friend that a later OnClick passes to SocialManager.
 */
#include "ui/social/crew/FriendCrewPokeHelper.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "save/stats/StatTools.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(FriendCrewPokeHelper);

void FriendCrewPokeHelper::Describe(TypeBuilder<FriendCrewPokeHelper>& type) {
    type.Base<Component>()
        .Field("_pokeButtonContainer", &FriendCrewPokeHelper::_pokeButtonContainer)
        .Field("_pokeCollider", &FriendCrewPokeHelper::_pokeCollider);
}

void FriendCrewPokeHelper::ActivatePoke(const Shared<Friend>& friendToPoke) {
    _friend = friendToPoke;
    if (_pokeCollider) {
        _pokeCollider->SetEnabled(true);
    }
    SetShown(_pokeButtonContainer, true);
}

void FriendCrewPokeHelper::DeactivatePoke() {
    if (_pokeCollider) {
        _pokeCollider->SetEnabled(false);
    }
    SetShown(_pokeButtonContainer, false);
}

void FriendCrewPokeHelper::OnClick() {
    // Withdrawing first leaves the collider off for a second tap. DeactivatePoke keeps _friend, so
    // it can still be read below; the statistic counts the click even when there is no social
    // manager.
    DeactivatePoke();
    StatTools::IncrementValue(Stat::PokeFriend);
    const Ref<SocialManager> social = SocialManager::instance();
    if (social && _friend) {
        social->Poke(*_friend);
    }
}

}  // namespace zemlin
