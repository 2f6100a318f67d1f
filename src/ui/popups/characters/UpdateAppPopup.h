#pragma once

#include "engine/reflect/Described.h"
#include "ui/popups/characters/CharacterPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class Layout;

/// "UpdateAppPopup": a newer version is in the store. Offered at most once between two pauses of the application.
class UpdateAppPopup : public CharacterPopup {
public:
    static void Describe(TypeBuilder<UpdateAppPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;

    void OkClicked();
    void CloseClicked();

    /// Queues the popup when the settings announce a newer version that this device can run.
    static void ShowIfNeeded();
    /// After a pause of the application it may be offered again.
    static void AllowAgainThisSession() { _hasShownThisSession = false; }
    static bool isUpdateNowOnScreen() { return _isUpdateNowOnScreen; }

private:
    void Closed(bool ok);

    Ref<Label> _title;
    Ref<Label> _buttonLabel;
    Ref<Label> _changeListLabel;
    Ref<Layout> _buttonLayout;
    static inline bool _isUpdateNowOnScreen = false;
    static inline bool _hasShownThisSession = false;
};

}  // namespace zemlin
