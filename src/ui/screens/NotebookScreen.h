#pragma once

#include "foundation/UsingEngine.h"
#include "ui/UIScreen.h"
#include "ui/UIScreens.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// The paper behind the menus. It lives in the background layer and shows whenever a menu does; it takes no focus.
class NotebookScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<NotebookScreen>& type);

    NotebookScreen() { screenName = UIScreens::NOTEBOOK_BACKGROUND; }

    /// Lifts the paper's lower edge clear of a cut-out, once for each copy of the screen.
    void AdjustToResolution() override;
    void GainFocus() override {}
    void LoseFocus() override {}

private:
    Ref<Widget> _background;
    bool _safeAreaAdjusted = false;
};

}  // namespace zemlin
