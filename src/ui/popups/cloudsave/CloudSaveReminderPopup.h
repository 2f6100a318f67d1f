#pragma once

#include <string>

#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

/// "CloudSaveReminderPopup": the progress has not reached the cloud for a day. It tells when it last did, and offers
/// the way to fix it (the status, or the choice between two saves) or to switch the cloud save off.
class CloudSaveReminderPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveReminderPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;

    void FixClicked();
    void DisableClicked();
    void CloseClicked();

private:
    static void Report(const std::string& button);

    Ref<Label> _headline;
    Ref<Label> _subline;
    Ref<Label> _messageLabel;
    Ref<Label> _disableLabel;
    Ref<Label> _fixLabel;
    Ref<Widget> _skyline;
    Ref<Sprite> _background;
};

}  // namespace zemlin
