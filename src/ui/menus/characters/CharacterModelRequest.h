#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ResourceBundle;
class SceneObject;
}  // namespace engine

namespace zemlin {

enum class CharacterId : int;
class CharacterListManager;

/// The character list's request for one character's model in one outfit, for one slot. A synchronous one is built
/// before its constructor returns; an asynchronous one waits in the bundle queue for its character's bundles. A
/// cancelled request never hands a model on: one that still arrives is destroyed.
class CharacterModelRequest : public Object {
public:
    ENGINE_NESTED_ENUM(RequestState, None = 0, RequestingBundles = 1, BuildingCharacter = 2, Finished = 3,
                       Cancelled = 4);

    /// The bundles of one character that the list loads in one go, shared by every model request of that character.
    class CharacterBundleRequest : public Object {
    public:
        /// Lists the bundles of that outfit, without the idle animations.
        CharacterBundleRequest(CharacterId character, int outfit);

        void RegisterModelRequest(const Shared<CharacterModelRequest>& request);
        /// True when none is left.
        bool RemoveModelRequest(const Shared<CharacterModelRequest>& request);
        /// The most urgent, that is the lowest, of its waiting requests; the largest number when none waits.
        int GetPriority() const;
        /// Once per bundle that arrived, or failed to.
        void OnBundleLoaded(Ref<ResourceBundle> bundle);

        CharacterId characterId;
        std::vector<std::string> AssetBundleNames;

    private:
        int _loadedBundleCount = 0;
        std::vector<Shared<CharacterModelRequest>> _requests;
    };

    /// Asks the factory, or the bundle queue, at once. With no list manager the model is only thrown away.
    static Shared<CharacterModelRequest> Make(CharacterId character, int outfit, int scrollIndex,
                                              Shared<CharacterListManager> listManager, bool synchronous);
    CharacterModelRequest(CharacterId character, int outfit, int scrollIndex, Shared<CharacterListManager> listManager,
                          bool synchronous);

    CharacterId characterId() const { return _characterId; }
    RequestState State() const { return _state; }
    bool IsCancelled() const { return _state == RequestState::Cancelled; }
    int Priority() const { return _priority; }
    /// Lower is more urgent: the slot's rank by distance from the centred one.
    void SetPriority(int priority) { _priority = priority; }

    void CancelRequest();
    /// Builds the model once its bundles are in.
    void OnCharacterBundlesLoaded();

private:
    void Start();
    void HandleCompletedRequest(Ref<SceneObject> model);

    Shared<CharacterListManager> _listManager;
    CharacterId _characterId;
    int _theme = 0;
    int _scrollIndex = 0;
    bool _synchronous = false;
    RequestState _state = RequestState::None;
    int _priority = 0;
};

}  // namespace zemlin
