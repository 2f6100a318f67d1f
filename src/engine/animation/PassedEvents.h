#pragma once

#include <span>

#include "engine/animation/ClipState.h"

namespace engine {

/// Copies of the events that a step has passed: their handlers may change the clips that they came from. Entries are
/// overwritten in place, so a warm list does not allocate even for their names.
class PassedEvents {
public:
    void Add(const ClipEvent& event, ClipState& state) {
        if (_count == _entries.size()) {
            _entries.emplace_back();
        }
        ClipEvent& entry = _entries[_count++];
        entry = event;
        entry.state = state;
    }

    std::span<const ClipEvent> All() const { return {_entries.data(), _count}; }
    void Clear() { _count = 0; }

private:
    std::vector<ClipEvent> _entries;
    std::size_t _count = 0;
};

}  // namespace engine
