#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The colours of the welcome popup, as authored in "Info/WelcomePopupTheme": the callout and its pointer take the
/// first, its text the second. The backup lets the game's tools try colours and go back. Main thread only.
class WelcomePopupTheme : public Asset {
public:
    static constexpr int COLOR_COUNT = 2;

    static void Describe(TypeBuilder<WelcomePopupTheme>& type);

    static Ref<WelcomePopupTheme> instance();

    const std::vector<Color32>& backupColors() const { return _backupColors; }

    void Reset();
    void UpdateBackupColors();
    /// Has a welcome popup that is loaded apply the colours again.
    static void RefreshWelcomePopup();

    std::vector<Color32> colors = std::vector<Color32>(COLOR_COUNT);

private:
    std::vector<Color32> _backupColors = std::vector<Color32>(COLOR_COUNT);
};

}  // namespace zemlin
