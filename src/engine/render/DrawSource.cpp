/*
 * Keeps the sources that are drawing in one list, where each knows its own slot and can leave
 * without a search.
 */
#include "engine/render/DrawSource.h"

#include <vector>

#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

constinit FirstUse<std::vector<DrawSource*>> drawing;

}  // namespace

std::span<DrawSource* const> DrawSource::All() {
    return *drawing;
}

void DrawSource::StartDrawing() {
    if (_slot == NOT_DRAWING) {
        _slot = static_cast<int>(drawing->size());
        drawing->push_back(this);
    }
}

void DrawSource::StopDrawing() {
    if (_slot == NOT_DRAWING) {
        return;
    }
    // The last source fills the gap. It may be this one, so `_slot` is reset only afterwards.
    DrawSource* last = drawing->back();
    (*drawing)[_slot] = last;
    last->_slot = _slot;
    drawing->pop_back();
    _slot = NOT_DRAWING;
}

}  // namespace engine
