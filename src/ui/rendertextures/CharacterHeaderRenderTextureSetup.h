#pragma once

#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

class CharacterModel;
enum class CharacterId : int;

/// Dresses every character model among its objects as one named character, in one outfit, and plays on each the clip
/// of its entry, on real time: the store's headers and the social network's logo.
class CharacterHeaderRenderTextureSetup : public RenderTextureSetupBase {
public:
    static void Describe(TypeBuilder<CharacterHeaderRenderTextureSetup>& type);

    void OnSetup() override;
    virtual CharacterId Character() const = 0;
    virtual int Outfit() const = 0;

    Ref<CharacterModel> characterModel() const { return _characterModel; }

protected:
    Ref<CharacterModel> _characterModel;  ///< Of the last object that had one.
};

class KingHeaderRenderTextureSetup : public CharacterHeaderRenderTextureSetup {
public:
    static void Describe(TypeBuilder<KingHeaderRenderTextureSetup>& type);
    CharacterId Character() const override;
    int Outfit() const override { return 2; }
};

class TrickyHeaderRenderTextureSetup : public CharacterHeaderRenderTextureSetup {
public:
    static void Describe(TypeBuilder<TrickyHeaderRenderTextureSetup>& type);
    CharacterId Character() const override;
    int Outfit() const override { return 0; }
};

class ZivudoHeaderRenderTextureSetup : public CharacterHeaderRenderTextureSetup {
public:
    static void Describe(TypeBuilder<ZivudoHeaderRenderTextureSetup>& type);
    CharacterId Character() const override;
    int Outfit() const override { return 0; }
};

class FacebookDinoLogoRenderTextureSetup : public CharacterHeaderRenderTextureSetup {
public:
    static void Describe(TypeBuilder<FacebookDinoLogoRenderTextureSetup>& type);
    CharacterId Character() const override;
    int Outfit() const override { return 0; }
};

}  // namespace zemlin
