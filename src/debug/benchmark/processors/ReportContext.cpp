#include "debug/benchmark/processors/ReportContext.h"

#include "data/texts/Strings.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "ui/Navigation.h"

namespace zemlin {

void ShowReportSlideIn(std::string_view textKey) {
    Navigation::QueueErrorMessageSlidein(Strings::Get(textKey));
}

std::string CurrentThemeName() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    return themes && themes->Theme() ? themes->Theme()->Name() : "";
}

}  // namespace zemlin
