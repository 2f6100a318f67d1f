#pragma once

#include <map>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Gives members other stored names than their own, and names the concrete types to build for abstract ones. It is
/// filled before a mapper gets it, and only read from then on.
///
///     mapping.Map<Prize>().To<CoinPrize>().Map(&Player::name, "player_name", true).Map(&Player::name, "nick");
class TarvoSerializerMapping {
public:
    struct Member {
        const Type* type;
        std::string name;

        auto operator<=>(const Member&) const = default;
    };

    template <class T>
    class MapFrom {
    public:
        explicit MapFrom(TarvoSerializerMapping& mapping) : _mapping(mapping) {}

        template <class Concrete>
        TarvoSerializerMapping& To() const {
            return _mapping.Map(TypeOf<T>(), TypeOf<Concrete>());
        }

    private:
        TarvoSerializerMapping& _mapping;
    };

    /// Accepts the stored name when reading. A member has at most one name that it is also written under.
    TarvoSerializerMapping& Map(const Type& containingType, std::string_view memberName,
                                std::string_view serializedPropertyName, bool useWhenSerializing = false);
    TarvoSerializerMapping& Map(const Member& member, std::string_view serializedPropertyName, bool useWhenSerializing);

    /// For a field. A property is mapped by its name.
    template <class T, class Field>
        requires std::is_object_v<Field>
    TarvoSerializerMapping& Map(Field T::* memberExpression, std::string_view serializedPropertyName,
                                bool useWhenSerializing = false) {
        const std::string_view name = FieldNameAt(TypeOf<T>(), shapes::OffsetOf(memberExpression));
        return Map(TypeOf<T>(), name, serializedPropertyName, useWhenSerializing);
    }

    template <class T>
    MapFrom<T> Map() {
        return MapFrom<T>(*this);
    }
    TarvoSerializerMapping& Map(const Type& abstractType, const Type& concreteType);

    /// The type itself unless it is bound to another.
    const Type& GetConcreteType(const Type& type) const;

    std::string_view GetSerializedNameForMember(const Type& containingType, std::string_view memberName,
                                                bool useMappingOfBaseTypes) const;

    /// The member's entry under a mapped name, or else under its own. Null if there is none.
    const Value* TryGetValueForMember(const Type& containingType, std::string_view memberName, const ValueMap& document,
                                      bool useMappingOfBaseTypes) const;
    const Value* TryGetMappedValueForMember(const Type& containingType, std::string_view memberName,
                                            const ValueMap& document) const;

private:
    static std::string_view FieldNameAt(const Type& type, std::ptrdiff_t offset);

    std::map<Member, std::vector<std::string>> _deserializeMemberMapping;
    std::map<Member, std::string> _serializeMemberMapping;
    std::map<const Type*, const Type*> _bindings;
};

}  // namespace zemlin
