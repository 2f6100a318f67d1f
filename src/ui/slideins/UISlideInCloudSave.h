#pragma once

#include "cloud/CloudSaveState.h"
#include "ui/slideins/SlideIn.h"
#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class FitSpriteToWidget;
class HorizontalLayout;

/// The state of cloud saving: welcome back, a connection error, a conflict, or signed out.
class UISlideInCloudSave : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInCloudSave>& type);

    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;
    // Show a state without a request.
    void SetupOk() { Show(CloudSaveState::Active); }
    void SetupError() { Show(CloudSaveState::Error); }
    void SetupConflict() { Show(CloudSaveState::Conflict); }
    void SetupDisconnected() { Show(CloudSaveState::Inactive); }

protected:
    virtual void SetupBasic();
    virtual void SetupSpecific(CloudSaveState state);

    Ref<Label> _topLine;
    Ref<Label> _bottomLine;
    Ref<HorizontalLayout> _layout;
    Ref<Sprite> _icon;
    Ref<Sprite> _accentIcon;
    Ref<FitSpriteToWidget> _fitter;
    zemlin::SlideIn _payload;

private:
    void Show(CloudSaveState state);
};

/// How a conflict between the cloud's copy and this device's was resolved, in the request's words.
class UISlideInCloudSaveMessage : public UISlideInCloudSave {
public:
    static void Describe(TypeBuilder<UISlideInCloudSaveMessage>& type);

protected:
    void SetupBasic() override;
    void SetupSpecific(CloudSaveState state) override;
};

}  // namespace zemlin
