#pragma once

#include <vector>

#include "data/catalogues/CharacterId.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

/// Dresses the copies of a bundle offer: each board template gets its model, and each menu character becomes the
/// next character of the offer, in the order in which they stand among the copies.
class CharacterBoardBundleRenderTextureSetup : public RenderTextureSetupBase {
public:
    static void Describe(TypeBuilder<CharacterBoardBundleRenderTextureSetup>& type);

    void Setup(std::vector<CharacterId> characterIds, Ref<TextureWidget> widget,
               std::vector<RenderTextureObject> objects, std::optional<CameraSettings> overrideCameraSettings,
               bool copySettings);
    using RenderTextureSetupBase::Setup;
    void OnSetup() override;

private:
    std::vector<CharacterId> _characterIds;
};

}  // namespace zemlin
