#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ResourceBundle;
}

namespace zemlin {

enum class CharacterId : int;

/// The character list's request for one character's model.
class CharacterModelRequest : public Object {
public:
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

    CharacterModelRequest(CharacterId character, int prioritySlot);

    bool IsCancelled() const { return _cancelled; }
    void CancelRequest();
    /// Builds the model once its bundles are in.
    void OnCharacterBundlesLoaded();

    CharacterId characterId;
    int priority = 0;  ///< Lower is more urgent.

private:
    bool _cancelled = false;
};

}  // namespace zemlin
