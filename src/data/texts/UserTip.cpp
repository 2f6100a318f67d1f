/*
 * Describes the text fields of `UserTip` to the reflection system, each under its member's name,
 * in namespace "Info".
 */
#include "data/texts/UserTip.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void UserTip::Describe(TypeBuilder<UserTip>& type) {
    type.Namespace("Info")
        .Field("userName", &UserTip::userName)
        .Field("city", &UserTip::city)
        .Field("country", &UserTip::country)
        .Field("tip", &UserTip::tip);
}

}  // namespace zemlin
