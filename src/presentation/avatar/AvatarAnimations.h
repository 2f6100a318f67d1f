#pragma once

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterAssetsBundle;
class CharacterIdlesBundle;

/// Keeps a character alive in the menus: its start clip, then random idles with a few breaths between them; in popups
/// the popup idles; for special screens a list of clips in order, in real time if the game's time stands still. While
/// any of these plays, the face's shapes 1 to 5 follow the rig's blend-shape controller, which the clips move; shape 0
/// is the eyes' blink.
///
/// The component steps its one routine itself, once when it starts and then once a frame, so pausing it holds the
/// clip exactly where it is. Main thread only.
class AvatarAnimations : public Component {
public:
    static void Describe(TypeBuilder<AvatarAnimations>& type);

    /// The rig hands these over when it is made.
    void SetHead(Ref<SkinRenderer> head) { _head = head; }
    void SetBlendshapeController(Ref<Transform> controller) { _blendshapeController = controller; }
    void SetTarget(Ref<ClipPlayer> target) { _target = target; }

    void Initialize(Ref<CharacterAssetsBundle> characterBundle, int outfitIndex);

    void StartIdleAnimations();
    void StartIdlePopupAnimations();
    void StartCustomAnimations(std::vector<Ref<MotionClip>> clips, bool unscaledTime);
    void StopIdleAnimations();
    void PauseIdleAnimations();
    void ResumeIdleAnimations();
    /// Takes the idle bundle's clips off the clip player and destroys the bundle's copy.
    void ClearBundleAnimation();

    /// 0 to 2 the controller's local position, 3 to 5 its rotation's x, y and z, 6 to 8 its scale; otherwise 0.
    float GetBlendShapeValue(int index) const;
    /// A shape's share, 0 to 1.
    static float NormalizeBlendShape(float value);
    /// On the object or the nearest ancestor that has one.
    static Ref<ClipPlayer> FindAnimationInParent(const SceneObject& object);

    const std::vector<Ref<MotionClip>>& Idles() const { return _idles; }
    bool IsAnimating() const { return static_cast<bool>(animationRoutine); }

    std::vector<Ref<MotionClip>> IdlesPopup;
    bool Paused = false;
    bool PlayIdleAnimations = false;
    int MinIdleTimes = 2;
    int MaxIdleTimes = 3;  ///< Left out of the draw: with both defaults, always two breaths.

private:
    void EachFrame() override;
    void WhenDestroyed() override;

    Routine Play();
    Routine PlayAnimationsInOrder(std::vector<Ref<MotionClip>> clips, bool unscaledTime);
    /// By name, from its start unless it is playing already; the wait for it is set to its length.
    void PlayFromStart(const Ref<MotionClip>& clip);
    void TakeIdlesBundle(Ref<CharacterIdlesBundle> bundle);

    void AddClip(const Ref<MotionClip>& clip);
    void Begin(Routine routine);
    void SetFaceShapes();

    Ref<SkinRenderer> _head;
    Ref<Transform> _blendshapeController;
    Ref<ClipPlayer> _target;
    Ref<MotionClip> startClip;
    std::vector<Ref<MotionClip>> _idles;
    Ref<MotionClip> _breath;
    Ref<CharacterAssetsBundle> currentCharacterBundle;
    int _currentOutfitIndex = 0;
    bool usePopupIdles = false;
    bool useStartClip = false;
    Routine animationRoutine;
    float nextAnimationTime = 0;  ///< Seconds left of the clip being waited for.
    int _blendshapeCount = 0;
    Ref<CharacterIdlesBundle> _idlesBundle;
    Ref<CharacterIdlesBundle> _answeredIdles;
};

}  // namespace zemlin
