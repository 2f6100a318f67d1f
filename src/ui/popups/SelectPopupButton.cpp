/*
 * Keeps a form button's options and current choice, and hands them to the scroll list popup on a
 * click. Options arrive through SetItems as plain strings or as a key-to-label map, and
 * OnButtonClick passes them on with the preselection. When the popup closes, its callback
 * OnSelectPopupClosed stores the picks and updates the label. NotifyOnChange then calls the
 * listeners, which read the result from the accessors.
 */
#include "ui/popups/SelectPopupButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/input/Button.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/popups/ScrollListSelectPopup.h"

namespace zemlin {

ENGINE_REGISTER(SelectPopupButton);

namespace {

constexpr char NONE_CHOSEN[] = "None";
constexpr char SEVERAL_CHOSEN[] = "{0} selected";

}  // namespace

void SelectPopupButton::Describe(TypeBuilder<SelectPopupButton>& type) {
    type.Base<Component>()
        .Field("_options", &SelectPopupButton::_options)
        .Field("multiSelect", &SelectPopupButton::multiSelect)
        .Field("disablePopup", &SelectPopupButton::disablePopup)
        .Field("_currentSelectedLabel", &SelectPopupButton::_currentSelectedLabel)
        .Field("onChange", &SelectPopupButton::onChange)
        .Field("value", &SelectPopupButton::_value)
        .Handler("OnButtonClick", &SelectPopupButton::OnButtonClick);
}

void SelectPopupButton::WhenCreated() {
    _multipleValues.clear();
}

void SelectPopupButton::WhenStarted() {
    _returningFromSelect = false;
    Ref<Button> button = Owner().Get<Button>();
    if (!button) {
        button = Owner().Add<Button>();
    }
    // The handler is named by a string, which must match the one registered in Describe. It is
    // appended, so handlers already on the button stay.
    button->onClick.push_back(BoundHandler{.target = Ref<Component>(this), .handler = "OnButtonClick"});
    if (!_currentSelectedLabel) {
        _currentSelectedLabel = Owner().GetInChildren<Label>();
    }
    // Takes the first option only when nothing is chosen yet, so a value set before the start
    // survives.
    if (!multiSelect && _value.empty() && !_options.empty()) {
        _value = _options.front();
    }
    NotifyOnChange();
}

void SelectPopupButton::WhenEnabled() {
    NotifyOnChange();
}

// Also runs at the start and on enabling, so a call does not prove that the value changed. A
// handler must not add to or remove from onChange, because that can invalidate this loop's
// iterators.
void SelectPopupButton::NotifyOnChange() {
    for (const BoundHandler& handler : onChange) {
        handler.Call(Ref<Object>(this));
    }
}

void SelectPopupButton::ShowLabel(const std::string& text) {
    if (_currentSelectedLabel) {
        _currentSelectedLabel->SetText(text);
    }
}

void SelectPopupButton::SetItems(const std::vector<std::string>& items, int selectedIndex) {
    // OnButtonClick passes _options itself, which makes this a self-assignment that leaves the
    // vector as it was.
    _options = items;
    _returningFromSelect = false;
    Choice actual;
    for (const std::string& item : items) {
        // Key and label are the same string here, and a repeated string yields one entry: "A",
        // "B", "A" gives two, while _options keeps all three.
        actual[item] = item;
    }
    _actualOptions = std::move(actual);
    if (!multiSelect) {
        // at() throws for an index outside the list, and a negative index turns into a huge one,
        // so single selection needs a non-empty list.
        _value = items.at(static_cast<std::size_t>(selectedIndex));
        ShowLabel(_value);
    } else {
        ShowLabel(NONE_CHOSEN);
    }
    NotifyOnChange();
}

void SelectPopupButton::SetItems(const Choice& items) {
    _returningFromSelect = false;
    _options.clear();
    for (const auto& [key, label] : items) {
        _options.push_back(label);
    }
    _actualOptions = items;
    if (!multiSelect) {
        _value = _options.at(0);
        ShowLabel(_value);
    } else {
        ShowLabel(NONE_CHOSEN);
    }
    NotifyOnChange();
}

void SelectPopupButton::SetSelected(const std::vector<std::string>& selected) {
    Choice choice;
    for (const std::string& item : selected) {
        choice[item] = item;
    }
    SetSelected(choice);
}

void SelectPopupButton::SetSelected(const Choice& selected) {
    if (!multiSelect) {
        return;
    }
    _multipleValues = selected;
    NotifyOnChange();
}

void SelectPopupButton::OnButtonClick() {
    if (!disablePopup) {
        Navigation::PushPopup(UIScreens::SCROLL_LIST_SELECT_POPUP);
        if (!_actualOptions) {
            SetItems(_options, 0);
        }
        if (const Ref<ScrollListSelectPopup> popup = ScrollListSelectPopup::instance()) {
            std::vector<std::string> preselected;
            if (multiSelect) {
                for (const auto& [key, label] : _multipleValues) {
                    preselected.push_back(key);
                }
            } else if (_currentSelectedLabel) {
                preselected.push_back(_currentSelectedLabel->Text());
            }
            popup->Initialize(*_actualOptions, {this, &SelectPopupButton::OnSelectPopupClosed}, preselected,
                              multiSelect);
        }
    }
    _returningFromSelect = false;
}

void SelectPopupButton::OnSelectPopupClosed(Choice selectedItems) {
    if (selectedItems.size() == 1) {
        ShowLabel(selectedItems.begin()->second);
    } else {
        ShowLabel(Format(SEVERAL_CHOSEN, static_cast<int>(selectedItems.size())));
    }
    // Stored in single mode too, so the pick's key can be read from here; _value holds only the
    // label.
    _multipleValues = selectedItems;
    _value = selectedItems.empty() ? std::string() : selectedItems.begin()->second;
    // Set before the listeners run, so that they can tell a pick in the popup from other changes.
    _returningFromSelect = true;
    NotifyOnChange();
}

}  // namespace zemlin
