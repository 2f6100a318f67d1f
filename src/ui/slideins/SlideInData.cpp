/*
 * Finds the template and the sound for a banner. The asset is loaded on the first call of
 * `instance` and shared from then on. InstantiateSlideIn relies on GetPrefab to search the
 * templates by component type, while GetSlideInSound goes by the request's own type and state.
 */
#include "ui/slideins/SlideInData.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "storage/logging/QuexDebug.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(SlideInData);

namespace {

constexpr char RESOURCE[] = "Info/SlideInData";
constinit Ref<SlideInData> loaded;

// Types not listed here, such as Mission or Awards, get the fanfare, and so will a new one until
// it is added. Facebook depends on its state: ConnectFailed is plain, ConnectSucceeded and
// LoggedOut are not.
bool IsPlain(const SlideIn& slideIn) {
    using enum SlideInData::SlideInType;
    switch (slideIn.type) {
        case TopRunTimer:
        case Letters:
        case ErrorMessage:
        case CharacterEventWord:
        case CharacterEventWordReward:
        case CloudSave:
        case CloudSaveMessage:
        case Text:
            return true;
        case Facebook:
            return slideIn.facebookState == FacebookSlideInState::ConnectFailed;
        default:
            return false;
    }
}

}  // namespace

void SlideInData::Describe(TypeBuilder<SlideInData>& type) {
    type.Base<Asset>()
        .Field("_slideInPrefabs", &SlideInData::_slideInPrefabs)
        .Field("_slideInSound", &SlideInData::_slideInSound)
        .Field("_slideInFanfare", &SlideInData::_slideInFanfare);
}

Ref<SlideInData> SlideInData::instance() {
    // A failed load leaves this empty, so the next call tries again.
    if (!loaded) {
        loaded = Resources::Load<SlideInData>(RESOURCE);
    }
    return loaded;
}

const AudioClipInfo& SlideInData::GetSlideInSound(const SlideIn& slideIn) const {
    return IsPlain(slideIn) ? _slideInSound : _slideInFanfare;
}

Ref<SceneObject> SlideInData::GetPrefab(const Type& bannerType) const {
    for (const Ref<SceneObject>& prefab : _slideInPrefabs) {
        if (!prefab) {
            continue;
        }
        for (Component* component : prefab->Components()) {
            // IsA also accepts derived components, so asking for a shared base type returns
            // whichever matching template comes first.
            if (Type::Of(*component).IsA(bannerType)) {
                return prefab;
            }
        }
    }
    QuexDebug::LogWarning(
        fmt::format("[SlideInData]: A Slidein ({}) wasn't found in the SlideInData", bannerType.Name()));
    return {};
}

Ref<SceneObject> SlideInData::InstantiateSlideIn(const Type& bannerType, Ref<Transform> parent) const {
    const Ref<SceneObject> prefab = GetPrefab(bannerType);
    return prefab ? Instantiate(prefab, parent) : Ref<SceneObject>();
}

}  // namespace zemlin
