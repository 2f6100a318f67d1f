#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/BoundHandler.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/SelectPopupButton.h"

namespace zemlin {

/// The names of an enumeration's members, for a tester's picker.
template <DescribedEnum E>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) {
        names.push_back(EnumName(value));
    }
    return names;
}

/// Has the picker call the tester's handler on every change, then offers the items; the first is chosen and so
/// reaches the handler at once. Does nothing without a picker.
inline void SetUpPicker(SelectPopupButton* picker, Component& owner, const char* handler,
                        const std::vector<std::string>& items) {
    if (!picker) {
        return;
    }
    picker->onChange.push_back(BoundHandler{.target = Ref<Component>(&owner), .handler = handler});
    if (!items.empty()) {
        picker->SetItems(items, 0);
    }
}

/// Shows or hides each row that the template has.
inline void SetShown(std::initializer_list<const Ref<SceneObject>*> rows, bool shown) {
    for (const Ref<SceneObject>* row : rows) {
        if (*row) {
            (*row)->SetActive(shown);
        }
    }
}

/// The picker's choice; empty without one.
inline std::string PickedValue(const SelectPopupButton* picker) {
    return picker ? picker->value() : std::string();
}

}  // namespace zemlin
