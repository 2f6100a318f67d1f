#include "track/environment/EnvironmentKind.h"

#include <cstdint>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "foundation/SwitchDefaultException.h"

namespace zemlin {

void EnvironmentKind::Describe(TypeBuilder<EnvironmentKind>& type) {
    type.Field(FieldPatternType, &EnvironmentKind::_type).Field("_density", &EnvironmentKind::_density);
}

const std::vector<EnvironmentKind>& EnvironmentKind::All() {
    static const auto& all =
        *new std::vector{FillersLow, FillersMedium, FillersHigh, Gates, Tube, Pillars, Station, Epic, Empty};
    return all;
}

const std::vector<EnvironmentKind>& EnvironmentKind::AllUnconstrained() {
    static const auto& all = *new std::vector{FillersLow, FillersMedium, FillersHigh, Tube};
    return all;
}

const std::vector<EnvironmentKind>& EnvironmentKind::AllWithSplitPieces() {
    static const auto& all = *new std::vector{Tube, Pillars, Station, Epic};
    return all;
}

bool EnvironmentKind::IsValidDensity(const EnvironmentKind& kind) {
    switch (kind.Type()) {
        case EnvironmentType::None:
        case EnvironmentType::Tube:
        case EnvironmentType::Pillars:
        case EnvironmentType::Gates:
        case EnvironmentType::Station:
        case EnvironmentType::Epic:
            return kind.Density() == EnvironmentDensity::Default;
        case EnvironmentType::Fillers:
            return kind.Density() == EnvironmentDensity::Low || kind.Density() == EnvironmentDensity::Medium ||
                   kind.Density() == EnvironmentDensity::High;
        default:
            SwitchDefaultException::Throw("Missing switch case for " + kind.ToString());
    }
}

EnvironmentDensity EnvironmentKind::GetDefaultDensity(EnvironmentType type) {
    switch (type) {
        case EnvironmentType::Fillers:
            return EnvironmentDensity::Low;
        case EnvironmentType::None:
        case EnvironmentType::Tube:
        case EnvironmentType::Pillars:
        case EnvironmentType::Gates:
        case EnvironmentType::Station:
        case EnvironmentType::Epic:
            return EnvironmentDensity::Default;
        default:
            SwitchDefaultException::Throw("Missing switch case for " + ToText(type));
    }
}

EnvironmentKind EnvironmentKind::GetValidated() const {
    return IsValidDensity(*this) ? *this : EnvironmentKind(_type, GetDefaultDensity(_type));
}

int EnvironmentKind::GetHashCode() const {
    constexpr std::uint32_t SEED = 14297;
    constexpr std::uint32_t FACTOR = 29;
    return static_cast<int>(SEED + FACTOR * static_cast<std::uint32_t>(_type) + static_cast<std::uint32_t>(_density));
}

std::string EnvironmentKind::ToString() const {
    return ToText(_type) + " " + ToText(_density);
}

}  // namespace zemlin
