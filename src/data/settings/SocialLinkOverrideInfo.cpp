/*
 * Lists the fields of a link override for the reflection system, each under its member's name. The
 * names are plain strings, so renaming a member leaves them unchanged.
 */
#include "data/settings/SocialLinkOverrideInfo.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void SocialLinkOverrideInfo::Describe(TypeBuilder<SocialLinkOverrideInfo>& type) {
    type.Field("enabled", &SocialLinkOverrideInfo::enabled)
        .Field("link", &SocialLinkOverrideInfo::link)
        .Field("title", &SocialLinkOverrideInfo::title)
        .Field("buttonString", &SocialLinkOverrideInfo::buttonString)
        .Field("reward", &SocialLinkOverrideInfo::reward);
}

}  // namespace zemlin
