/*
 * Shows requests one at a time in a single box. Show creates the box when there is none and queues
 * the request; Press drops the front one, then presents the next or destroys the box.
 */
#include "standin/device/MessageBox.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace zemlin {

namespace {

// Set exactly while requests are queued; Press clears it with the last one.
constinit Ref<MessageBox> showing;

}  // namespace

ENGINE_REGISTER(MessageBox);

void MessageBox::Describe(TypeBuilder<MessageBox>& type) {
    type.Base<Component>()
        .Field("_frame", &MessageBox::_frame)
        .Field("_title", &MessageBox::_title)
        .Field("_message", &MessageBox::_message)
        .Field("_buttons", &MessageBox::_buttons)
        .Field("_bareHeight", &MessageBox::_bareHeight)
        .Handler("Press", &MessageBox::Press);
}

void MessageBox::Show(Request request) {
    if (!showing) {
        showing = Instantiate(Resources::Load<MessageBox>("Device/MessageBox"));
        // Presented before the push below, which moves the request away.
        showing->Present(request);
    }
    showing->_requests.push_back(std::move(request));
}

void MessageBox::Present(const Request& request) {
    _title->SetText(request.title);
    _message->SetText(request.message);
    // For example, a bare height of 100, a message of 40 and two buttons of 30 make 200.
    int height = _bareHeight + _message->Height();
    for (std::size_t slot = 0; slot < _buttons.size(); ++slot) {
        SceneObject& button = _buttons[slot]->Owner();
        button.SetActive(slot < request.choices.size());
        if (button.ActiveSelf()) {
            button.SetName(request.choices[slot].name);
            button.GetInChildren<Label>()->SetText(request.choices[slot].label);
            height += _buttons[slot]->Height();
        }
    }
    _frame->SetHeight(height);
}

void MessageBox::Press(int slot) {
    // A second finger may lift after the box has moved on.
    if (_requests.empty() || slot >= std::ssize(_requests.front().choices)) {
        return;
    }
    // Copied, because pop_front destroys the request. It runs last, so a callback that calls Show
    // finds the queue already settled.
    const Callback<> onChosen = _requests.front().choices[slot].onChosen;
    _requests.pop_front();
    if (_requests.empty()) {
        showing = nullptr;
        Destroy(Owner());
    } else {
        Present(_requests.front());
    }
    onChosen();
}

}  // namespace zemlin
