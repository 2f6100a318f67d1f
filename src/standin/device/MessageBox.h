#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

/// The phone's own message box. It covers the game's interface until a button is pressed; more wait their turn.
class MessageBox : public Component {
public:
    struct Choice {
        std::string name;  ///< For its button's object, so that a script can tap it in any language.
        std::string label;
        Callback<> onChosen;
    };

    struct Request {
        std::string title;
        std::string message;
        std::vector<Choice> choices;  ///< One to three, from the bottom up.
    };

    static void Describe(TypeBuilder<MessageBox>& type);

    static void Show(Request request);

private:
    void Present(const Request& request);
    void Press(int slot);

    Ref<Widget> _frame;
    Ref<Label> _title;
    Ref<Label> _message;
    std::vector<Ref<Widget>> _buttons;
    int _bareHeight = 0;  ///< Of the frame without its message and its buttons.

    std::deque<Request> _requests;  ///< The first is on show.
};

}  // namespace zemlin
