#include "standin/device/FullScreenAd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Frame.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace zemlin {

namespace {

constinit Ref<FullScreenAd> showing;

}  // namespace

ENGINE_REGISTER(FullScreenAd);

void FullScreenAd::Describe(TypeBuilder<FullScreenAd>& type) {
    type.Base<Component>().Field("_title", &FullScreenAd::_title).Field("_secondsLeft", &FullScreenAd::_secondsLeft);
}

void FullScreenAd::Show(float seconds, const std::string& title) {
    if (!showing) {
        showing = Instantiate(Resources::Load<FullScreenAd>("Device/FullScreenAd"));
        // The network's screen takes the phone's focus from the game, and with it every touch and key.
        Frame::SetFocus(false);
        if (showing->_title) {
            showing->_title->SetText(title);
        }
    }
    showing->_endsAt = std::max(showing->_endsAt, Time::Real() + seconds);
    showing->ShowSecondsLeft();
}

bool FullScreenAd::IsShowing() {
    return static_cast<bool>(showing);
}

void FullScreenAd::EachFrame() {
    if (Time::Real() < _endsAt) {
        ShowSecondsLeft();
        return;
    }
    Destroy(Owner());
}

void FullScreenAd::WhenDestroyed() {
    if (showing == this) {
        showing = nullptr;
        Frame::SetFocus(true);
    }
}

void FullScreenAd::ShowSecondsLeft() {
    if (_secondsLeft) {
        _secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, _endsAt - Time::Real())))));
    }
}

}  // namespace zemlin
