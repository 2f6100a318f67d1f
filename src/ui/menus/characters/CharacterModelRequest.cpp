#include "ui/menus/characters/CharacterModelRequest.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/catalogues/CharacterId.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "presentation/bundles/Factories.h"

namespace zemlin {

CharacterModelRequest::CharacterBundleRequest::CharacterBundleRequest(CharacterId character, int outfit)
    : characterId(character),
      AssetBundleNames(Factories::Instance()->GetReferencedAssetBundleNames(character, outfit, false)) {}

void CharacterModelRequest::CharacterBundleRequest::RegisterModelRequest(const Shared<CharacterModelRequest>& request) {
    _requests.push_back(request);
}

bool CharacterModelRequest::CharacterBundleRequest::RemoveModelRequest(const Shared<CharacterModelRequest>& request) {
    std::erase(_requests, request);
    return _requests.empty();
}

int CharacterModelRequest::CharacterBundleRequest::GetPriority() const {
    int lowest = std::numeric_limits<int>::max();
    for (const Shared<CharacterModelRequest>& request : _requests) {
        lowest = std::min(lowest, request->priority);
    }
    return lowest;
}

void CharacterModelRequest::CharacterBundleRequest::OnBundleLoaded(Ref<ResourceBundle> /*bundle*/) {
    // At least once, so that a character without bundles is told too.
    if (++_loadedBundleCount < std::ssize(AssetBundleNames)) {
        return;
    }
    AssetBundleManager::Instance().CharacterBundleRequestCompleted(*this);
    const bool anyWaiting = std::ranges::any_of(
        _requests, [](const Shared<CharacterModelRequest>& request) { return !request->IsCancelled(); });
    if (anyWaiting) {
        for (const Shared<CharacterModelRequest>& request : std::vector(_requests)) {
            request->OnCharacterBundlesLoaded();
        }
        return;
    }
    for (const std::string& name : AssetBundleNames) {
        if (!Factories::Instance()->IsAssetBundleInUse(name)) {
            AssetBundleManager::Instance().UnloadAssetBundle(name, true);
        }
    }
}

CharacterModelRequest::CharacterModelRequest(CharacterId character, int prioritySlot)
    : characterId(character), priority(prioritySlot) {}

void CharacterModelRequest::CancelRequest() {
    if (std::exchange(_cancelled, true)) {
        return;
    }
    AssetBundleManager::Instance().RemoveAsyncCharacterBundleRequest(SharedFrom(this));
}

void CharacterModelRequest::OnCharacterBundlesLoaded() {
    // TODO(menus): build the preview model through the character preview factory and hand it to the character list
}

}  // namespace zemlin
