#pragma once

#include <typeinfo>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"
#include "powerups/pickups/IPicker.h"

namespace zemlin {

/// The pickers in use, run in ascending execution order at each pass until one ends the pass.
class PickerCollection : public Object {
public:
    explicit PickerCollection(Ref<PickupManager> pickupManager) : _pickupManager(std::move(pickupManager)) {}

    /// Binds a new picker to the manager; throws when the manager has no row for it. A picker already in is ignored.
    void Add(Shared<IPicker> picker);
    void Remove(const Shared<IPicker>& picker);

    Shared<IPicker> GetItemAtIndex(int index) const { return _iPickerList.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(_iPickerList.size()); }
    /// Of exactly that class.
    template <class T>
    bool HasPickerOfType() const {
        for (const Shared<IPicker>& picker : _iPickerList) {
            const IPicker& item = *picker;
            if (typeid(item) == typeid(T)) {
                return true;
            }
        }
        return false;
    }

    void UpdatePickers();

    Event<const PickerRemoveRequestEventArgs&> OnPickerRemoveRequest;

private:
    void IPicker_OnRemoveRequest(const PickerRemoveRequestEventArgs& args) { OnPickerRemoveRequest.Raise(args); }

    std::vector<Shared<IPicker>> _iPickerList;
    Ref<PickupManager> _pickupManager;
};

}  // namespace zemlin
