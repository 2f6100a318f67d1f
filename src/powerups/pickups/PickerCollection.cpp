#include "powerups/pickups/PickerCollection.h"

#include <algorithm>

#include "powerups/pickups/PickupManager.h"

namespace zemlin {

void PickerCollection::Add(Shared<IPicker> picker) {
    if (!picker || std::ranges::find(_iPickerList, picker) != _iPickerList.end()) {
        return;
    }
    _iPickerList.push_back(picker);
    picker->OnRemoveRequest().Add(this, &PickerCollection::IPicker_OnRemoveRequest);
    if (_pickupManager) {
        picker->Add(*_pickupManager);
    }
}

void PickerCollection::Remove(const Shared<IPicker>& picker) {
    const auto found = std::ranges::find(_iPickerList, picker);
    if (found == _iPickerList.end()) {
        return;
    }
    _iPickerList.erase(found);
    picker->OnRemoveRequest().Remove(this, &PickerCollection::IPicker_OnRemoveRequest);
}

void PickerCollection::UpdatePickers() {
    // Highest first, walked from the back: the lowest order runs first, and of two pickers with one order the one added
    // later runs first.
    std::ranges::stable_sort(_iPickerList, [](const Shared<IPicker>& a, const Shared<IPicker>& b) {
        return a->ExecutionOrder() > b->ExecutionOrder();
    });
    const std::vector<Shared<IPicker>> pickers = _iPickerList;
    for (auto picker = pickers.rbegin(); picker != pickers.rend(); ++picker) {
        if (!(*picker)->UpdatePicker()) {
            return;
        }
    }
}

}  // namespace zemlin
