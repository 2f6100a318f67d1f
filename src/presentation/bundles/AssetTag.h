#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_FLAGS(AssetTagThemeUsage, None = 0, DontThemeMaterials = 1, DontThemeMesh = 2, MeshCanBeMissing = 4);

/// Marks an asset for theming: what of it a theme must leave alone.
class AssetTag : public Component {
public:
    static void Describe(TypeBuilder<AssetTag>& type);

    AssetTagThemeUsage ThemeUsage() const { return _themeUsage; }
    /// Any of them.
    bool HasTag(AssetTagThemeUsage tags) const { return (_themeUsage & tags) != AssetTagThemeUsage::None; }
    void AddTags(AssetTagThemeUsage tags) { _themeUsage |= tags; }
    void ClearTags(AssetTagThemeUsage tags) { _themeUsage &= ~tags; }

private:
    AssetTagThemeUsage _themeUsage = AssetTagThemeUsage::None;
};

}  // namespace zemlin
