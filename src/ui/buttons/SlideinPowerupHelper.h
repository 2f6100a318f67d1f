#pragma once

// The two buttons that slide in from the left at the start of a run, and again after a revive when the settings allow:
// the score booster (button 1) and the turbo head start (button 2). Each tap spends one of that consumable and takes
// its boost a gear higher, up to 3; with none left the tap offers to sell one instead. A button slides out 5 s after it
// came or after its last tap, at its last gear, when a flight starts, when the revive offer opens and when the run
// ends. A button counts as showing exactly while its collider is on.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class BoxCollider;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

enum class UpgradeType : int;
class SlideinPowerupButton;

class SlideinPowerupHelper : public Component {
public:
    static void Describe(TypeBuilder<SlideinPowerupHelper>& type);

    enum class SlideinPowerup { _notset = 0, powerup1 = 1, powerup2 = 2 };

    /// Seconds of game time before a button slides out.
    static constexpr float _DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS = 5.0f;
    static constexpr float DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS = _DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS;
    static constexpr float ANIMATE_GLOW_SPEED = 5.0f;  ///< One glow's fade takes 0.2 s.
    static constexpr float SHORT_TIME_BETWEEN_ANIMATION = 0.1f;
    static constexpr float LONG_TIME_BETWEEN_ANIMATION = 0.5f;
    static constexpr float PAUSE_BETWEEN_ANIMATIONs = 1.4f;
    static constexpr float DELAY_ANIMATION_AMOUNT_ON_PRESS_POWERUP_BUTTON = 1.5f;
    static constexpr int MAX_AMOUNT_OF_SCOREBOOSTER_GEARS = 3;
    static constexpr int MAX_AMOUNT_OF_HEADSTART_GEARS = 3;
    /// An offer closed without a purchase hides its button at once.
    static constexpr bool HIDE_ON_ZERO_PURCHASE = true;
    static constexpr float SPRING_STRENGTH = 10;

    /// With the new score-booster gear, 1 to 3.
    static inline constinit Event<int /*gear*/> OnScoreBoostActivated;
    /// With the new head-start gear, 1 to 3.
    static inline constinit Event<int /*gear*/> OnHeadstartActivated;
    static inline constinit Event<> OnButtonsShow;
    static inline constinit Event<> OnButtonsHide;

    /// The one in the scene; none while there is none.
    static Ref<SlideinPowerupHelper> Instance();

    void ShowPowerups();
    void HidePowerups();
    void HidePowerup1(bool instant);
    void HidePowerup2(bool instant);
    void HideScorebooster();
    void HideHeadstart();
    /// A tap on button 1 or 2.
    void SlideinPowerupClicked(int powerupNumber);

    bool ScoreboosterButtonIsActive() const;
    bool HeadstartButtonIsActive() const;
    void ResetHeadstartGear() { _currentHeadstartGear = 0; }
    void ResetScoreboosterGear() { _currentScoreboosterGear = 0; }
    int ScoreboosterGear() const { return _currentScoreboosterGear; }
    int HeadstartGear() const { return _currentHeadstartGear; }

    /// Where the buttons stand out of view and in it.
    Vec3 powerup1PositionOff{-100, 160, 0};
    Vec3 powerup1PositionOn{50, 160, 0};
    Vec3 powerup2PositionOff{-100, 60, 0};
    Vec3 powerup2PositionOn{50, 60, 0};

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void InitHelper();
    void ShowPowerup1();
    void ShowPowerup2();
    void ShowPowerup(SlideinPowerup button);
    void HidePowerup(SlideinPowerup button, bool instant);
    bool ClickPowerup(SlideinPowerup button);
    void ScheduleHide(SlideinPowerup button);
    Routine HideAfter(SlideinPowerup button, float seconds);
    void OnButtonArrived();

    void StartGlowSequence();
    void StopGlowSequence();
    Routine AnimateButtonBackground();
    Routine AnimateButtonBackgrounGlow(Ref<Sprite> glow);
    Routine FadeGlowBack(Ref<Sprite> glow);
    void ResetHeadstartButtonGlowColor();
    void ResetScoreboosterButtonGlowColor();
    void ResetButtonGlowInvokes();
    Routine ResumeGlowAfter(float seconds);
    void ResumeButtonsGlowColor();

    void UpdateAmountLabel(SlideinPowerup button);
    void OnPowerupsChanged(UpgradeType type, int amount);
    void OnPauseChange(bool paused);
    void OnChangedScreen(const std::string& screenName);
    void OnGameReviveOffer();
    void OnGameRevived();
    void OnMenuScreenShown();
    void OnFlightOrPogoStarted();
    void OnConsumableOfferCompleted(UpgradeType type, int amountPurchased);
    void SubscribeToFlights(bool subscribe);
    void SetHeadstartButtonsHiddenSubscription(bool subscribe);

    Ref<SlideinPowerupButton>& Button(SlideinPowerup button);
    Ref<BoxCollider>& Collider(SlideinPowerup button);
    Ref<Label>& AmountLabel(SlideinPowerup button);
    Ref<Sprite>& Glow(SlideinPowerup button);
    bool IsShowing(SlideinPowerup button) const;

    Ref<SlideinPowerupButton> _powerup1;
    Ref<SlideinPowerupButton> _powerup2;
    Ref<BoxCollider> _powerup1Collider;
    Ref<BoxCollider> _powerup2Collider;
    Ref<Label> _powerup1AmountLabel;
    Ref<Label> _powerup2AmountLabel;
    Ref<Sprite> _powerup1Glow;
    Ref<Sprite> _powerup2Glow;

    int _currentScoreboosterGear = 0;
    int _currentHeadstartGear = 0;
    bool _hasInited = false;
    bool _initialButtonGlowHasStarted = false;
    bool _subscribedToHeadstartButtonsHidden = false;
};

}  // namespace zemlin
