/*
 * Registers the start that identifies a hunt schedule and its token counts as named, reflected
 * fields.
 */
#include "meta/hunts/WeeklyHuntProgressData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void WeeklyHuntProgressData::Describe(TypeBuilder<WeeklyHuntProgressData>& type) {
    type.Field("huntStartVersion", &WeeklyHuntProgressData::huntStartVersion)
        .Field("tokenProgress", &WeeklyHuntProgressData::tokenProgress);
}

}  // namespace zemlin
