#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

// Marks that tell whoever writes content what a field or a class means. The game itself reads only the last.

namespace zemlin {

/// The field is a set of this enumeration's flags.
struct EnumFlagPropertyAttribute {
    static void Describe(TypeBuilder<EnumFlagPropertyAttribute>& type);

    const Type* EnumType;
};

/// The text in the field is the name of one of this enumeration's members.
struct EnumToStringAttribute {
    static void Describe(TypeBuilder<EnumToStringAttribute>& type);

    const Type* EnumType;
};

/// A heading above the field.
struct SectionHeaderAttribute {
    static constexpr int SizeH1 = 18;
    static constexpr int SizeH2 = 16;
    static constexpr int SizeH3 = 12;
    static constexpr int SizeDefault = 12;

    static void Describe(TypeBuilder<SectionHeaderAttribute>& type);

    std::string Text;
    int Size = SizeDefault;
};

/// The field is there to be looked at, not to be set.
struct InspectorReadOnlyAttribute {};

/// Content may leave the field empty.
struct OptionalFieldAttribute {};

/// The class gathers the assets of these types.
struct TypeListAttribute {
    std::vector<const Type*> Types;
};

}  // namespace zemlin
