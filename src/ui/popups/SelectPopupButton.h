/*
 * Declares the button's two ways of taking options, its callbacks for the click and for the
 * popup's closing, and the state that its listeners read.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BoundHandler.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// A form button that shows the current choice and opens the select popup to pick one option, or several.
class SelectPopupButton : public Component {
public:
    static void Describe(TypeBuilder<SelectPopupButton>& type);

    using Choice = OrderedMap<std::string, std::string>;  ///< Key to label.

    void SetItems(const std::vector<std::string>& items, int selectedIndex);
    void SetItems(const Choice& items);
    void SetSelected(const std::vector<std::string>& selected);
    void SetSelected(const Choice& selected);
    void OnButtonClick();
    void OnSelectPopupClosed(Choice selectedItems);
    void NotifyOnChange();

    // The chosen option's label, not its key; after several picks, the label of the first.
    const std::string& value() const { return _value; }
    const Choice& multipleValues() const { return _multipleValues; }
    // True from the popup's closing until the next click or SetItems.
    bool returningFromSelect() const { return _returningFromSelect; }

    bool multiSelect = false;
    bool disablePopup = false;  ///< A click opens nothing.
    std::vector<BoundHandler> onChange;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void ShowLabel(const std::string& text);

    // Labels only; the keys are in _actualOptions.
    std::vector<std::string> _options;
    // Unset until the first SetItems, which a click that opens the popup makes itself if nobody
    // has.
    std::optional<Choice> _actualOptions;
    Ref<Label> _currentSelectedLabel;
    bool _returningFromSelect = false;
    std::string _value;
    Choice _multipleValues;
};

}  // namespace zemlin
