#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Lists the components of a themed object that follow the theme.
class SynchronizedThemeAsset : public Component {
public:
    static void Describe(TypeBuilder<SynchronizedThemeAsset>& type);

    const std::vector<Ref<Component>>& ThemedComponents() const { return _themedComponents; }
    bool CanSynchronize() const { return _canSynchronize; }
    void SetCanSynchronize(bool canSynchronize) { _canSynchronize = canSynchronize; }

private:
    std::vector<Ref<Component>> _themedComponents;
    bool _canSynchronize = true;
};

}  // namespace zemlin
