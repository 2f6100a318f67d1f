/*
 * Registers the two saved fields of a friend's status with reflection, by name.
 */
#include "social/friends/FriendStatus.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void FriendStatus::Describe(TypeBuilder<FriendStatus>& type) {
    type.Field("lastPokeTime", &FriendStatus::lastPokeTime).Field("gamesCashedIn", &FriendStatus::gamesCashedIn);
}

}  // namespace zemlin
