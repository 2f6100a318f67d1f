#pragma once

#include <string>

#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class FitSpriteToWidget;
class HorizontalLayout;
class Layout;

// The banners that show a line or two of text and perhaps an icon. Each shows its object, fills itself from the
// request, aligns its layouts and slides in.

/// Minutes left of the tournament.
class UISlideInTopRunTimer : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInTopRunTimer>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _topRunLabel;
    Ref<Label> _timerLabel;
    Ref<Layout> _layout;
};

/// A mission done, by its text.
class UISlideInMissionHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInMissionHelper>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _line1;
    Ref<Label> _line2;
    Ref<Layout> _layout;
    Ref<Layout> _line2Layout;
};

/// A daily letter collected. The word itself is drawn by a component of the banner's template as it shows.
class UISlideInLettersHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInLettersHelper>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Layout> _layout;
};

class UISlideInErrorMessage : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInErrorMessage>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _messageLabel;
    Ref<Layout> _layout;
};

/// A period of the weekly hunt won.
class UISlideInItemHunt : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInItemHunt>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _textLabel;
    Ref<Layout> _layout;
};

/// Coins paid by the offer wall or by a social reward.
class UISlideInOfferPayoutHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInOfferPayoutHelper>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    static constexpr const char* DEFAULT_ICON = "icon_coin_large";

    Ref<Label> _line1;
    Ref<Label> _price;
    Ref<Layout> _layout;
    Ref<Layout> _line2Layout;
    Ref<Sprite> _icon;
    Ref<FitSpriteToWidget> _iconFit;
};

/// A consumable won by a video.
class UISlideInVideoPayoutHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInVideoPayoutHelper>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _line1;
    Ref<Label> _prizeCount;
    Ref<Layout> _layout;
    Ref<Layout> _line2Layout;
    Ref<Sprite> _rewardSprite;
    Ref<FitSpriteToWidget> _spriteFitter;
};

/// A brag post went out.
class UISlideInBrag : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInBrag>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _text;
    Ref<Layout> _layout;
};

/// An award tier reached: a can of the tier's metal, with a star for diamond.
class UISlideInAwards : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInAwards>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

    static constexpr const char* CAN_BRONZE = "icon_bronze_can";
    static constexpr const char* CAN_SILVER = "icon_silver_can";
    static constexpr const char* CAN_GOLD = "icon_gold_can";
    static constexpr const char* CAN_DIAMOND = "icon_diamond_can";

private:
    Ref<Sprite> _icon;
    Ref<Label> _textLine1;
    Ref<Layout> _layout;
    Ref<SceneObject> _starObj;
};

/// How a log-in to the social network went.
class UISlideInFacebook : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInFacebook>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _statusLabel;
    Ref<SceneObject> _onlineIcon;
    Ref<SceneObject> _offlineIcon;
    Ref<Layout> _layout;
};

/// The character-name event's word spelt out in full.
class UISlideInCharacterEventRewardHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInCharacterEventRewardHelper>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Label> _label;
    Ref<Layout> _layout;
};

/// Any text.
class UISlideInText : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInText>& type);
    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

private:
    Ref<Sprite> _background;
    Ref<Label> _line1;
    Ref<HorizontalLayout> _horizontalLayout;
};

}  // namespace zemlin
