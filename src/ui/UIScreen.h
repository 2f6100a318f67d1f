#pragma once

// Every full screen and every popup is one scene object made from a template whose root carries a `UIScreen`. The
// screen controller loads it once by name, keeps it, and drives the life cycle below: `AdjustToResolution` and `Init`
// once after loading; then, each time it shows, `PreShow` and `Show`, and each time it hides, `Hide` and `PostHide`;
// `LoseFocus` and `GainFocus` while a popup covers it.

#include <string>

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class UIFooterHandler;

class UIScreen : public Component {
public:
    static void Describe(TypeBuilder<UIScreen>& type);

    /// Units down from the centre that popups keep while the top bar shows with them.
    static constexpr float DEFAULT_OFFSET_POPUP = -13.0f;

    /// The name under which the controller loaded and keeps it.
    std::string screenName;
    /// For a popup shown over another popup, the covered one's name; empty otherwise.
    std::string parentScreen;

    bool isActive() const { return _isActive; }
    /// The footer's buttons, once the first showing has made them; none without a footer.
    Ref<UIFooterHandler> footerHandler() const { return _footerHandler; }

    /// Local y at every showing.
    virtual float screenOffset() const { return 0; }
    /// Once, after loading: it must not assume that it shows.
    virtual void Init() {}
    virtual void Show() {}
    virtual void Hide() {}
    /// The analytics name, when it is not the object's own.
    virtual std::string GetFlurryName() const { return {}; }
    virtual void LoseFocus() {}
    virtual void GainFocus() {}
    virtual void AdjustToResolution() {}
    virtual bool BlocksCelebrationPopup() const { return false; }
    virtual bool ShouldShowTopBar() const { return true; }
    /// The device's back key while this is current. Screens go back to the front screen.
    virtual void BackButtonPressed();

    void PreShow();
    void PostHide();
    void ShowIfInactive();
    void HideIfActive();
    void InitializeScreen();
    void PreInit();

    /// Adds the quick coin box under this screen and answers it.
    Ref<SceneObject> InitializeCoinbox(Ref<Transform> widgetAnchor, bool fundsEnabled, bool coinsEnabled,
                                       bool keysEnabled, float xOffset, float yOffset, float zOffset);
    void UpdateCoinboxPosition(Ref<SceneObject> coinbox, Ref<Transform> widgetAnchor, float xOffset, float yOffset,
                               float zOffset);

    /// Where a widget whose top should lie `desiredTopOffset` below the top of a 480-high screen goes, from the
    /// centre, on this screen.
    static float CalculateCenterOffsetFromTopOffset(float desiredTopOffset);
    /// Taller than 3:2.
    static bool IsScreenHeightOutOfProportion();

private:
    void InitFooter();

    Ref<SceneObject> _footerPrefab;  ///< Made a child on the first showing; none means no footer.
    int _selectedFooterButton = 0;   ///< 1 to 3 picks the footer's button that stands for this screen.
    Ref<SceneObject> _footer;
    Ref<UIFooterHandler> _footerHandler;
    bool _footerInitialized = false;
    bool _isActive = false;
    std::string _screenShowFlurryEventName;
};

}  // namespace zemlin
