#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// The copies of shared assets that one renderer has made for itself.
class OwnCopies {
public:
    /// Puts a copy in the slot, unless it is empty or holds one of these already.
    template <class T>
    void MakeOwn(Ref<T>& slot) {
        if (slot && !Holds(slot)) {
            slot = slot->Copy();
            Add(slot);
        }
    }

    /// For a renderer that is being cloned: what belongs to the original would be destroyed with it.
    template <class T>
    void Unshare(Ref<T>& slot) {
        if (IsAnybodys(slot)) {
            MakeOwn(slot);
        }
    }

    void DestroyAll();

private:
    static bool IsAnybodys(Ref<Asset> asset);

    bool Holds(Ref<Asset> asset) const;
    void Add(Ref<Asset> copy);

    std::vector<Ref<Asset>> _copies;
};

}  // namespace engine
