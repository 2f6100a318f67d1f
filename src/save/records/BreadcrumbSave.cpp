/*
 * Registers the three members of BreadcrumbSave with the type builder, pairing a text name with a
 * member pointer for each.
 */
#include "save/records/BreadcrumbSave.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void BreadcrumbSave::Describe(TypeBuilder<BreadcrumbSave>& type) {
    type.Field("lastDailyWord", &BreadcrumbSave::lastDailyWord)
        .Field("weeklyHuntPeriodExpireDateTicks", &BreadcrumbSave::weeklyHuntPeriodExpireDateTicks)
        .Field("lastMissionSet", &BreadcrumbSave::lastMissionSet);
}

}  // namespace zemlin
