/*
 * Queues newly enabled components for their start, then calls the started ones in each update
 * phase. Enlist queues a component, or joins it straight to the lists if it has started before;
 * RunStarts empties the queue and joins what is still running, and Run visits one phase's lists in
 * order of rank. The lists hold plain pointers and each component remembers its slot per phase, so
 * the two must change together.
 */
#include "engine/scene/Updates.h"

#include <typeindex>
#include <unordered_map>

#include "engine/reflect/Type.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Guarded.h"

namespace engine {

namespace {

constexpr std::array PHASES = {UpdatePhase::FixedStep, UpdatePhase::Frame, UpdatePhase::LateInFrame};

enum Rank { First, Ordinary, Last, RANK_COUNT };

}  // namespace

/// What all components of one type have in common.
struct ComponentHabits {
    Rank rank = Ordinary;
    std::array<bool, PHASES.size()> isExcused{};
};

namespace {

/// A component that leaves is replaced by null, so that a list can change while it is being run.
using UpdateList = std::vector<Component*>;

struct UpdateState {
    // Components keep pointers to these values. That holds because an unordered_map does not move
    // its elements when it grows, but erasing an entry would leave them dangling.
    std::unordered_map<std::type_index, ComponentHabits> habits;
    std::array<std::array<UpdateList, RANK_COUNT>, PHASES.size()> lists;
    std::array<std::vector<Ref<Component>>, RANK_COUNT> dueToStart;
};

constinit FirstUse<UpdateState> state;

std::size_t IndexOf(UpdatePhase phase) {
    return static_cast<std::size_t>(phase);
}

ComponentHabits& HabitsOf(const Component& component) {
    const auto [entry, isNew] = state->habits.try_emplace(typeid(component));
    if (isNew) {
        const Type& type = Type::Of(component);
        entry->second.rank = type.FindMark<RunFirst>() ? First : (type.FindMark<RunLast>() ? Last : Ordinary);
    }
    return entry->second;
}

}  // namespace

void Updates::Enlist(Component& component) {
    if (!component._habits) {
        component._habits = &HabitsOf(component);
    }
    if (component._isStarted) {
        Join(component);
    } else if (!std::exchange(component._isStartDue, true)) {
        state->dueToStart[component._habits->rank].push_back(component);
    }
}

void Updates::Delist(Component& component) {
    for (const UpdatePhase phase : PHASES) {
        Leave(component, phase);
    }
}

void Updates::Excuse(Component& component, UpdatePhase phase) {
    // The habit is shared by the type, so later joins skip this phase. Instances already listed
    // stay until they leave themselves. The component must have been enlisted once, or it has no
    // habits yet.
    component._habits->isExcused[IndexOf(phase)] = true;
    Leave(component, phase);
}

void Updates::RunStarts() {
    for (auto& due : state->dueToStart) {
        // Walked by index, since a start may enlist more and grow this vector. Newcomers of the
        // same or a later rank start in this pass, those of an earlier rank in the next.
        for (std::size_t index = 0; index < due.size(); ++index) {
            Component* component = due[index].Get();
            if (!component) {
                continue;
            }
            component->_isStartDue = false;
            if (component->_isRunning) {
                // Marked and joined before the callback, so that a Delist from within WhenStarted
                // finds slots to empty.
                component->_isStarted = true;
                Join(*component);
                Guarded([&] { component->WhenStarted(); });
            }
        }
        due.clear();
    }
}

void Updates::Run(UpdatePhase phase) {
    RunStarts();
    for (UpdateList& list : state->lists[IndexOf(phase)]) {
        const std::size_t count = list.size();
        int kept = 0;
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index] && index < count) {
                Visit(*list[index], phase);
            }
            // Closes gaps while walking: if B leaves [A, B, C], C moves to slot 1 and the list
            // shrinks to two. What joined after `count` was taken is kept but not visited. The
            // slot is read only after the visit, which may have emptied it.
            if (Component* component = std::exchange(list[index], nullptr)) {
                component->_updateSlots[IndexOf(phase)] = kept;
                list[kept++] = component;
            }
        }
        list.resize(kept);
    }
}

void Updates::Join(Component& component) {
    for (const UpdatePhase phase : PHASES) {
        if (!component._habits->isExcused[IndexOf(phase)]) {
            UpdateList& list = state->lists[IndexOf(phase)][component._habits->rank];
            component._updateSlots[IndexOf(phase)] = static_cast<int>(list.size());
            list.push_back(&component);
        }
    }
}

void Updates::Leave(Component& component, UpdatePhase phase) {
    const int slot = std::exchange(component._updateSlots[IndexOf(phase)], -1);
    if (slot < 0) {
        return;
    }
    state->lists[IndexOf(phase)][component._habits->rank][slot] = nullptr;
}

void Updates::Visit(Component& component, UpdatePhase phase) {
    Guarded([&] {
        switch (phase) {
            case UpdatePhase::FixedStep:
                return component.EachFixedStep();
            case UpdatePhase::Frame:
                return component.EachFrame();
            case UpdatePhase::LateInFrame:
                return component.LateInFrame();
        }
    });
}

}  // namespace engine
