#include "foundation/reflection/ContentMarks.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

template <class Mark>
void DescribeEnumType(TypeBuilder<Mark>& type) {
    // Only a property that can be written is part of the dump that content is checked against.
    type.Property(
        "EnumType", [](const Mark& mark) { return mark.EnumType->UniqueName(); },
        [](Mark& mark, const std::string& name) { mark.EnumType = Type::Find(name); });
}

}  // namespace

void EnumFlagPropertyAttribute::Describe(TypeBuilder<EnumFlagPropertyAttribute>& type) {
    DescribeEnumType(type);
}

void EnumToStringAttribute::Describe(TypeBuilder<EnumToStringAttribute>& type) {
    DescribeEnumType(type);
}

void SectionHeaderAttribute::Describe(TypeBuilder<SectionHeaderAttribute>& type) {
    type.Field("Text", &SectionHeaderAttribute::Text).Field("Size", &SectionHeaderAttribute::Size);
}

}  // namespace zemlin
