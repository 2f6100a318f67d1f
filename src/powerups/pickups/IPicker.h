#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IPicker;
class PickupManager;

/// A picker that asks to leave the pickup manager's collection.
class PickerRemoveRequestEventArgs {
public:
    explicit PickerRemoveRequestEventArgs(Shared<zemlin::IPicker> picker) : _picker(std::move(picker)) {}

    const Shared<zemlin::IPicker>& IPicker() const { return _picker; }

private:
    Shared<zemlin::IPicker> _picker;
};

/// The same picker, once it has left.
class PickerRemovedEventArgs : public PickerRemoveRequestEventArgs {
public:
    using PickerRemoveRequestEventArgs::PickerRemoveRequestEventArgs;
};

/// Decides, in a picker pass of the pickup manager, which spawn points receive which pickup.
class IPicker {
public:
    virtual ~IPicker() = default;

    virtual int ExecutionOrder() const = 0;
    virtual std::string Name() const = 0;
    virtual float SpawnDistanceMinToPrevious() const = 0;
    virtual float ProbabilityToSpawn() const = 0;
    virtual Event<const PickerRemoveRequestEventArgs&>& OnRemoveRequest() = 0;
    /// Binds the picker to the manager and its row of the picker table.
    virtual void Add(PickupManager& pickupManager) = 0;
    /// True lets the next picker of the pass run; false ends the pass.
    virtual bool UpdatePicker() = 0;
    /// The class's name, for messages.
    virtual std::string_view ClassName() const = 0;
};

}  // namespace zemlin
