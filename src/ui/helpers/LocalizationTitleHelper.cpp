/*
 * Looks up two text keys and writes the results to their labels each time the component is
 * enabled. Nothing is cached, so a language change shows up at the next enabling, not while the
 * labels stay on screen.
 */
#include "ui/helpers/LocalizationTitleHelper.h"

#include "data/texts/Strings.h"
#include "engine/assets/ContentMarks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(LocalizationTitleHelper);

void LocalizationTitleHelper::Describe(TypeBuilder<LocalizationTitleHelper>& type) {
    type.Base<Component>()
        .Field("_title", &LocalizationTitleHelper::_title)
        .Field("_subTitle", &LocalizationTitleHelper::_subTitle)
        .Field("_titleStringId", &LocalizationTitleHelper::_titleStringId, NameOf{"text key"})
        .Field("_subTitleStringId", &LocalizationTitleHelper::_subTitleStringId, NameOf{"text key"})
        .Field("_titleStringIdIndex", &LocalizationTitleHelper::_titleStringIdIndex)
        .Field("_subTitleStringIdIndex", &LocalizationTitleHelper::_subTitleStringIdIndex);
}

void LocalizationTitleHelper::WhenEnabled() {
    // Title and subtitle are guarded separately, so a template with just one of them works.
    if (_title) {
        _title->SetText(Strings::Get(_titleStringId));
    }
    if (_subTitle) {
        _subTitle->SetText(Strings::Get(_subTitleStringId));
    }
}

}  // namespace zemlin
