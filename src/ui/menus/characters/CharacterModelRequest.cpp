/*
 * Takes one character model from request to finished scene object, unless it is cancelled on the
 * way. Make sends a synchronous request straight to building, while an asynchronous one is queued
 * and resumes in OnCharacterBundlesLoaded once OnBundleLoaded has counted the bundles in. The
 * preview factory then calls HandleCompletedRequest, which passes the result to the list manager.
 * Both callbacks test _state for Cancelled first, so cancelling works at either stage.
 */
#include "ui/menus/characters/CharacterModelRequest.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "presentation/bundles/Factories.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "ui/menus/characters/CharacterListManager.h"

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

// With priorities 4 and 1 waiting the result is 1: the shared load takes the rank of its most
// urgent slot.
int CharacterModelRequest::CharacterBundleRequest::GetPriority() const {
    int lowest = std::numeric_limits<int>::max();
    for (const Shared<CharacterModelRequest>& request : _requests) {
        lowest = std::min(lowest, request->Priority());
    }
    return lowest;
}

// With three bundles the first two calls return early and the third goes on; with none, the first
// call already passes, as 1 is not below 0.
void CharacterModelRequest::CharacterBundleRequest::OnBundleLoaded(Ref<ResourceBundle> /*bundle*/) {
    // At least once, so that a character without bundles is told too.
    if (++_loadedBundleCount < std::ssize(AssetBundleNames)) {
        return;
    }
    AssetBundleManager::Instance().CharacterBundleRequestCompleted(*this);
    const bool anyWaiting = std::ranges::any_of(
        _requests, [](const Shared<CharacterModelRequest>& request) { return !request->IsCancelled(); });
    if (anyWaiting) {
        // Runs over a copy, because adding or removing requests during a callback would invalidate
        // iterators into _requests. Cancelled ones are called as well and return at once.
        for (const Shared<CharacterModelRequest>& request : std::vector(_requests)) {
            request->OnCharacterBundlesLoaded();
        }
        return;
    }
    // No request wants the model any more, so bundles without another user are unloaded.
    for (const std::string& name : AssetBundleNames) {
        if (!Factories::Instance()->IsAssetBundleInUse(name)) {
            AssetBundleManager::Instance().UnloadAssetBundle(name, true);
        }
    }
}

CharacterModelRequest::CharacterModelRequest(CharacterId character, int outfit, int scrollIndex,
                                             Shared<CharacterListManager> listManager, bool synchronous)
    : _listManager(std::move(listManager)),
      _characterId(character),
      _theme(outfit),
      _scrollIndex(scrollIndex),
      _synchronous(synchronous),
      _state(RequestState::RequestingBundles) {}

Shared<CharacterModelRequest> CharacterModelRequest::Make(CharacterId character, int outfit, int scrollIndex,
                                                          Shared<CharacterListManager> listManager, bool synchronous) {
    auto request =
        MakeShared<CharacterModelRequest>(character, outfit, scrollIndex, std::move(listManager), synchronous);
    if (synchronous) {
        request->OnCharacterBundlesLoaded();
    } else {
        AssetBundleManager::Instance().EnqueueAsyncCharacterBundleRequest(
            character, outfit, {request.Get(), &CharacterModelRequest::OnCharacterBundlesLoaded}, request);
    }
    return request;
}

void CharacterModelRequest::CancelRequest() {
    // A second call stops here, so the queue is asked to remove the request once.
    if (std::exchange(_state, RequestState::Cancelled) == RequestState::Cancelled) {
        return;
    }
    AssetBundleManager::Instance().RemoveAsyncCharacterBundleRequest(SharedFrom(this));
}

void CharacterModelRequest::OnCharacterBundlesLoaded() {
    if (_state == RequestState::Cancelled) {
        return;
    }
    // Set before the factory call: a synchronous build finishes inside it, and setting the state
    // afterwards would overwrite Finished.
    _state = RequestState::BuildingCharacter;
    const Ref<CharacterModelPreviewFactory> factory = CharacterModelPreviewFactory::Instance();
    if (!factory) {
        // An empty result takes the normal way out, so the list manager logs it and clears the
        // slot's request.
        HandleCompletedRequest({});
        return;
    }
    factory->GetCharacterModelPreview(std::string(EnumName(_characterId)), _theme,
                                      {this, &CharacterModelRequest::HandleCompletedRequest}, !_synchronous);
}

void CharacterModelRequest::HandleCompletedRequest(Ref<SceneObject> model) {
    if (_state == RequestState::Cancelled || !_listManager) {
        if (model) {
            DestroyNow(model);
        }
        return;
    }
    // Set before the hand-over even when the model is null, so LoadAInitialModels doesn't keep a
    // failed request as one in flight.
    _state = RequestState::Finished;
    _listManager->OnModelLoaded(_characterId, _theme, _scrollIndex, model, _synchronous);
}

}  // namespace zemlin
