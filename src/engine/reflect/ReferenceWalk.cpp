#include "engine/reflect/ReferenceWalk.h"

namespace engine {

void ReferenceWalk::Enter(TypedPointer instance) {
    switch (instance.GetType().Kind()) {
        case TypeKind::Record:
            return EnterMembers(instance);
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Map:
            return instance.ForEach([&](TypedPointer, TypedPointer item) { Enter(item); });
        case TypeKind::Shared:
            if (const TypedPointer content = instance.Content();
                content && _sharedSeen.insert(content.Address()).second) {
                Enter(content);
            }
            return;
        case TypeKind::Optional:
            if (const TypedPointer content = instance.Content()) {
                Enter(content);
            }
            return;
        case TypeKind::Reference:
            if (const Object* object = instance.Handle().Get()) {
                _found.insert(object);
            }
            return;
        default:
            return;
    }
}

void ReferenceWalk::EnterStatics(const Type& type) {
    for (const Type* level = &type; level && _staticsSeen.insert(level).second; level = level->Base()) {
        for (const Member* field : level->StaticFields()) {
            Enter(field->Get({}));
        }
    }
}

void ReferenceWalk::EnterMembers(TypedPointer record) {
    for (const Member* member : record.GetType().Members()) {
        // A getter may compute or load; only a stored one is known to answer with what the object holds.
        if (!member->IsProperty() || (member->IsStored() && member->CanRead())) {
            Enter(member->Get(record));
        }
    }
}

}  // namespace engine
