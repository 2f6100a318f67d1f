#pragma once

#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Award;
class AwardCellHelper;
class AwardFinishedCellHelper;
class ListTitleComponentHelper;

ENGINE_ENUM(AwardCellType, Title = 0, Award = 1, FinishedAward = 2, Spacer = 3);

/// One entry of the awards list; title and spacer carry no award.
struct AwardCell {
    AwardCellType cellType = AwardCellType::Award;
    Shared<zemlin::Award> award;
};

/// What a list container of the awards screen keeps to bind its cell again: the one helper of its kind.
struct AwardCellReferences {
    Ref<AwardCellHelper> awardCellHelper;
    Ref<AwardFinishedCellHelper> awardFinishedCellHelper;
    Ref<ListTitleComponentHelper> awardTitleHelper;
};

}  // namespace zemlin
