#pragma once

#include "ui/UIScreen.h"

namespace zemlin {

/// The base of every popup but the consent question. The back key and the close button both take the popup in front
/// away; the back key does it directly, so a popup with its own closing rule overrides both.
class UIPopup : public UIScreen {
public:
    static void Describe(TypeBuilder<UIPopup>& type);

    void BackButtonPressed() override;
    /// Closes the popup in front. Overrides add work or refuse while busy.
    virtual void ClosePopup();
};

/// Shrinks a popup's body, "BGFill", about its own origin until the body and all it holds, its outline and close button
/// among them, lie inside the room that popups have: the screen less its cut-outs, less the top bar while that shows,
/// less a small margin. A body that fits keeps its size. Screens 3:2 or wider are only 480 units high, which is less
/// than the tallest popups need. The controller calls it at every showing.
void FitToScreen(UIScreen& popup);

/// A popup whose template does everything.
class PopupTemplate : public UIPopup {
public:
    static void Describe(TypeBuilder<PopupTemplate>& type);
};

}  // namespace zemlin
