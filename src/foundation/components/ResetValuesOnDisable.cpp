/*
 * At the start, builds one resetter for position and one for rotation and lets each Init with the
 * object's node; disabling runs them all through ResetValues. Creation must come before Init,
 * which reaches only resetters already in the list.
 */
#include "foundation/components/ResetValuesOnDisable.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ResetValuesOnDisable);

void ResetValuesOnDisable::Describe(TypeBuilder<ResetValuesOnDisable>& type) {
    type.Base<Component>()
        .Field("_positionSpaceType", &ResetValuesOnDisable::_positionSpaceType)
        .Field("_rotationSpaceType", &ResetValuesOnDisable::_rotationSpaceType);
}

void ResetValuesOnDisable::CreateValueResetters() {
    // A repeated call replaces the resetters instead of doubling them, and the new ones need
    // InitValueResetters again.
    _valueResetters.clear();
    _valueResetters.push_back(std::make_unique<PositionValueResetter>(_positionSpaceType));
    _valueResetters.push_back(std::make_unique<RotationValueResetter>(_rotationSpaceType));
}

void ResetValuesOnDisable::InitValueResetters() {
    for (const auto& resetter : _valueResetters) {
        resetter->Init(Node());
    }
}

void ResetValuesOnDisable::ResetValues() {
    for (const auto& resetter : _valueResetters) {
        resetter->ResetValues(Node());
    }
}

void ResetValuesOnDisable::WhenStarted() {
    CreateValueResetters();
    InitValueResetters();
}

}  // namespace zemlin
