#pragma once

#include "ui/UIScreen.h"

namespace zemlin {

/// The base of every popup. The back key and the close button both take the current popup away.
class UIPopup : public UIScreen {
public:
    static void Describe(TypeBuilder<UIPopup>& type);

    void BackButtonPressed() override;
    virtual void ClosePopup();
};

}  // namespace zemlin
