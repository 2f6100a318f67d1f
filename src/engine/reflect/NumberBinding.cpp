/*
 * Resolves a dotted member path once, then reads and writes the number at its end. `Find` turns
 * each name into a step, `Get` walks the steps inward, and `Set` does the same and then passes
 * property values back outward through their setters. The steps own the scratch values that both
 * reuse, so calls on one binding must not overlap.
 */
#include "engine/reflect/NumberBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Value.h"

namespace engine {

namespace {

bool IsNumeric(const Type& type) {
    return (type.IsPrimitive() && type.Kind() != TypeKind::Char) || type.Kind() == TypeKind::Enum;
}

Value Rounded(float number, double lowest, double highest) {
    // NaN would pass through `clamp` unchanged. Bounds are doubles because a float cannot hold
    // 2147483647 exactly. For a `UInt8`, 300 becomes 255.
    return std::isnan(number) ? 0.0 : std::clamp<double>(std::nearbyint(number), lowest, highest);
}

Value FitTo(TypeKind kind, float number) {
    switch (kind) {
        case TypeKind::Bool:
            return number >= 0.5f;
        case TypeKind::Float:
        case TypeKind::Double:
            return number;
        case TypeKind::Int8:
            return Rounded(number, INT8_MIN, INT8_MAX);
        case TypeKind::UInt8:
            return Rounded(number, 0, UINT8_MAX);
        case TypeKind::Int16:
            return Rounded(number, INT16_MIN, INT16_MAX);
        case TypeKind::UInt16:
            return Rounded(number, 0, UINT16_MAX);
        case TypeKind::UInt32:
        case TypeKind::UInt64:
            return Rounded(number, 0, UINT32_MAX);
        default:
            // Enumerations end here too.
            return Rounded(number, INT32_MIN, INT32_MAX);
    }
}

}  // namespace

std::optional<NumberBinding> NumberBinding::Find(const Type& type, std::string_view path) {
    NumberBinding binding;
    const Type* owner = &type;
    while (!path.empty()) {
        // "color.r" gives "color", then "r". An empty path binds the instance itself.
        const std::string_view name = path.substr(0, path.find('.'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        const Member* member = owner->FindMember(name);
        // Members along the way must be writable as well, since a change inside a property is set
        // back at each level.
        if (!member || !member->CanRead() || !member->CanWrite()) {
            return std::nullopt;
        }
        owner = &member->ValueType();
        // An empty scratch marks a field, which is entered in place.
        binding._steps.push_back({member, member->IsProperty() ? owner->Create() : Boxed()});
    }
    return IsNumeric(*owner) ? std::optional(std::move(binding)) : std::nullopt;
}

float NumberBinding::Get(TypedPointer instance) const {
    for (const Step& step : _steps) {
        instance = Enter(step, instance);
    }
    const Value value = instance.Read();
    // A bool reads as 1 or 0.
    return value.IsBool() ? value.AsBool() : value.AsFloat();
}

void NumberBinding::Set(TypedPointer instance, float number) const {
    Set(_steps, instance, number);
}

TypedPointer NumberBinding::Enter(const Step& step, TypedPointer owner) {
    if (!step.scratch) {
        return step.member->Get(owner);
    }
    step.member->GetProperty(owner, step.scratch);
    return step.scratch;
}

void NumberBinding::Set(std::span<const Step> steps, TypedPointer owner, float number) {
    if (steps.empty()) {
        return owner.Write(FitTo(owner.GetType().Kind(), number));
    }
    const Step& step = steps.front();
    Set(steps.subspan(1), Enter(step, owner), number);
    // For a field `x` within a property, `x` has so far changed only in the scratch value; the
    // setter now hands that to the owner. Inner steps have finished by then, so nested properties
    // are set from the inside out.
    if (step.scratch) {
        step.member->Set(owner, step.scratch);
    }
}

}  // namespace engine
