#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "engine/animation/MotionClip.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "presentation/previews/HoverboardBundle.h"

namespace engine {
class ClipPlayer;
class ClipState;
class Material;
class Renderer;
class StateAnimator;
}  // namespace engine

namespace zemlin {

class ATeleboardMenuEffect;
class CharacterModel;
class GliderAnimation;

/// Shows boards in the menus. It builds free-standing board previews for lists and popups, and it changes the board
/// under a menu character and has the character present it: a hang-time hop into the board's run idle, or the
/// signature move of the ability that the player has just picked, with the board's add-ons fired on the factory's
/// events. A teleport move dresses the character and its board in the effect material and squeezes them out of
/// sight, unless the theme brings a menu effect of its own.
///
/// The animator beside it has the states "empty", "HoverboardMenuTeleport" and "HoverboardMenuGlider"; their clips'
/// events call `OpenGlider`, `CloseGlider`, `TeleboardStart` and `TeleboardEnd`. Main thread only.
class HoverboardModelPreviewFactory : public Component {
public:
    /// How the menus show one board model.
    struct HoverboardModelSetup {
        static void Describe(TypeBuilder<HoverboardModelSetup>& type);

        std::string name;  ///< The catalogue's model name, such as "Jumpboard".
        Vec3 eulerAngles{0};
        float menuYPosition = 0;  ///< Units above the holder of a free-standing preview.
        Ref<MotionClip> clipHangtime;
        Ref<MotionClip> clipRun;
    };

    static void Describe(TypeBuilder<HoverboardModelPreviewFactory>& type);

    /// None when the scene has no factory.
    static Ref<HoverboardModelPreviewFactory> Instance();

    static constexpr const char* TELEPORT_STATE = "HoverboardMenuTeleport";
    static constexpr const char* GLIDER_STATE = "HoverboardMenuGlider";
    static constexpr const char* EMPTY_STATE = "empty";

    /// A holder named "Hoverboard: " and the model name, with the board's menu model and its equipped sets at the
    /// setup's angle and height; none for a model that has no setup, or a board that has no template.
    Ref<SceneObject> GetHoverboardModelPreview(const std::string& modelName, BoardId board);
    Quat GetHoverboardDefaultRotation(const std::string& modelName) const;
    /// Puts the board under the character whose animation is given. `ability` is that of the theme just picked.
    void ChangeHoverboard(BoardId board, Ref<SceneObject> boardRoot, Ref<ClipPlayer> animation,
                          bool willUpdateAnimation, bool willAllowSignatureAnimation, BoardAbility ability);
    void ResetAnimator();
    static Ref<CharacterModel> FindCharacterModel(const Ref<SceneObject>& object);

    // Signature moves.
    void PlaySignatureMove(const HoverboardBundle::CustomSet& set, Ref<ClipPlayer> animation, bool useLowrider);
    Routine JumpDelayedEvent(float delay);
    Routine SpeederEvents(float wait);
    void OpenGlider();
    void CloseGlider();

    // The teleport look.
    void TeleboardStart(float duration);
    void TeleboardEnd(float duration);
    Routine TeleportFXStartScale(float duration);
    Routine TeleboardEndTimer(float duration);
    void ResetTeleportFX();
    void CachMaterials();
    void SetEnabledWithinCurrentCustomHoverboardModels(bool enabled);
    bool TeleportFxActive() const { return teleportFxActive; }
    /// The ability whose move the character under the last board change was given, and which it keeps until the
    /// next change: None after a plain hop onto the board. How high the menus must leave room above it follows this.
    BoardAbility SignatureMove() const { return _signatureMove; }
    /// The teleport's look comes from the theme's own menu effect, which leaves the character's size alone.
    bool HasTeleboardMenuEffect() const { return static_cast<bool>(_teleboardMenuEffect); }
    /// The character under the last board change, none before the first.
    Ref<CharacterModel> BoardRider() const { return characterModel; }

    Event<> OnOpenGlider;
    Event<> OnCloseGlider;
    Event<> OnSpeederStart;
    Event<> OnSpeederEnd;
    Event<> OnJump;

    std::vector<HoverboardModelSetup> hoverboards;
    Ref<MotionClip> lowriderRunIdle;
    Ref<MotionClip> jumperSignature;
    Ref<MotionClip> speederSignature;
    Ref<MotionClip> doublejumperSignature;
    Ref<MotionClip> lowriderSignature;
    Ref<MotionClip> teleporterSignature;
    Ref<MotionClip> gliderSignature;
    Ref<MotionClip> vanitySignature;
    Ref<SceneObject> teleboardWarpTemplate;
    Ref<Material> teleboardFXMaterial;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void UIScreenController_OnNavigatedToScreen(const std::string& screen);
    void UIScreenController_OnPopupShown(const std::string& popup);
    void UIScreenController_OnApplicationResumed();
    void DestroyTeleboardMenuEffectOutsideBoardScreen();
    bool AnimatorIsIn(const char* state) const;
    void PlayAnimatorState(const char* state);
    void AddCustomModelsAndFX(const std::vector<HoverboardBundle::CustomSet>& sets, int index);
    void MakeTeleboardWarp();
    /// Caches what the renderer wears unless that is the effect already, then dresses it in the effect.
    void DressInEffect(const Ref<Renderer>& renderer, Ref<Material>& cache);
    void StopAnimatorPlayback();

    std::map<std::string, HoverboardModelSetup> name2board;
    std::string currentIdleClip;
    Ref<StateAnimator> animator;
    Ref<HoverboardBundle> hoverboardBundle;
    Ref<CharacterModel> characterModel;
    Vec3 intialScale{-1};
    Ref<ATeleboardMenuEffect> _teleboardMenuEffect;
    BoardAbility _signatureMove = BoardAbility::None;
    Ref<GliderAnimation> gliderAnimation;

    Ref<SceneObject> teleboardWarp;
    Ref<ClipState> teleboardAnimation;
    Ref<Transform> root;
    Ref<Material> cachedModelMaterial;
    std::vector<Ref<Material>> cachedHeadMaterials;
    Ref<Material> cachedCustomizationMaterial;
    bool cachedCustomizationState = false;
    bool hidShadow = false;  ///< The vanishing took the character's shadow with it, to give back with the rest.
    Ref<Renderer> cachedHoverboardBaseModelRenderer;
    Ref<Material> cachedHoverboardMaterial;
    Ref<Material> cachedSupersneakersMaterial;
    Ref<Material> cachedDoubleJumperMaterial;
    std::vector<Ref<Material>> cachedCustomHoverboardModelMaterials;
    bool teleportFxActive = false;
};

}  // namespace zemlin
