/*
 * Lists the four texts of a tip for the reflection system, each under its member's name.
 */
#include "data/settings/UserTip.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin::Info {

void UserTip::Describe(TypeBuilder<UserTip>& type) {
    type.Field("userName", &UserTip::userName)
        .Field("city", &UserTip::city)
        .Field("country", &UserTip::country)
        .Field("tip", &UserTip::tip);
}

}  // namespace zemlin::Info
