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

/// A popup whose template does everything.
class PopupTemplate : public UIPopup {
public:
    static void Describe(TypeBuilder<PopupTemplate>& type);
};

}  // namespace zemlin
