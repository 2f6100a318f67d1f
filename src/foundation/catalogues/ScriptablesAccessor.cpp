/*
 * Fills static fields through reflection: UpdateFields takes each type from the class's mark,
 * matches the fields of that type by name against the loaded assets, and raises OnUpdatedFields
 * before it goes on to the next type. A field that finds no asset is left empty, which
 * VerifyAssetFields can report afterwards.
 */
#include "foundation/catalogues/ScriptablesAccessor.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "foundation/reflection/ContentMarks.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "storage/logging/Log.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

namespace {

std::vector<const Member*> PublicStaticFields(const Type& holder) {
    return ReflectionWrapper::GetFields(holder, MemberFilter::Public | MemberFilter::Static);
}

void PopulateFieldOfType(const Member& field, Ref<Asset> asset) {
    const Boxed slot = field.Get({});
    const Type& wanted = *field.ValueType().Element();
    // Clearing comes first, so a missing or unfit asset leaves the field empty instead of keeping
    // its earlier one.
    slot.Clear();
    // The search tested the asset against the listed type, but the field may want a type derived
    // from that, so the asset is tested again here.
    if (asset && Type::Of(*asset).IsA(wanted)) {
        slot.Refer(asset.Get());
    } else if (asset) {
        Log::Utilities().LogErrorFormat(
            "Cannot assign asset with name '{0}' of type '{1}' to field '{2}' with type '{3}'", asset->Name(),
            Type::Of(*asset).QualifiedName(), field.Name(), wanted.QualifiedName());
    }
}

void PopulateFieldsOfType(const Type& type, const std::vector<const Member*>& fields) {
    const std::vector<Ref<Asset>> loaded = Resources::AllLoaded<Asset>();
    for (const Member* field : fields) {
        // The kind is tested first, so Element() is followed only for references. Fields of other
        // types are skipped, not cleared.
        if (field->ValueType().Kind() != TypeKind::Reference || !field->ValueType().Element()->IsA(type)) {
            continue;
        }
        // If several loaded assets fit, the first in the list wins.
        const auto match = std::ranges::find_if(loaded, [&](const Ref<Asset>& asset) {
            return asset->Name() == field->Name() && Type::Of(*asset).IsA(type);
        });
        PopulateFieldOfType(*field, match != loaded.end() ? *match : nullptr);
    }
}

}  // namespace

constinit Event<const Type&> ScriptablesAccessor::OnUpdatedFields;

bool ScriptablesAccessor::CanUpdateFields(const Type& holder) {
    return holder.FindMark<TypeListAttribute>() != nullptr;
}

void ScriptablesAccessor::UpdateFields(const Type& holder) {
    if (!CanUpdateFields(holder)) {
        return;
    }
    for (const Type* type : holder.FindMark<TypeListAttribute>()->Types) {
        PopulateFieldsOfType(*type, PublicStaticFields(holder));
        OnUpdatedFields.Raise(*type);
    }
}

void AssetVerificationHelper::VerifyAssetFields(const Type& holder) {
    for (const Member* field : PublicStaticFields(holder)) {
        if (!Unwrap(field->Get({}))) {
            Log::Utilities().LogErrorFormat("Field {0} was found to be null", field->Name());
        }
    }
}

}  // namespace zemlin
