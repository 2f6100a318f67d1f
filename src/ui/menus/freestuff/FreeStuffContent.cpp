/*
 * Builds the payloads of the free-stuff cells on first access and hands out references to those
 * same objects. Big and Small turn colours, sprite names and text keys into a payload, and the
 * Payloads constructor adds what differs, such as click actions and the coin cell's video. The
 * screen asks each video payload here whether its offer is available, then passes the whole
 * payload to a cell's Setup. Palette colours are copied during the build, so a later change of
 * ColorData does not reach them.
 */
#include "ui/menus/freestuff/FreeStuffContent.h"

#include "ads/OfferWallManager.h"
#include "data/earning/EarnCoinsData.h"
#include "engine/runtime/FirstUse.h"
#include "ui/colors/ColorData.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/popups/RewardForVideoButtonHelper.h"
#include "ui/social/login/FreeStuffFBManager.h"

namespace zemlin {

namespace {

// The top byte comes first: 0x0284D1FF gives 2, 132, 209 and 255. Each cast keeps only the lowest
// eight bits of the shifted value.
constexpr Color32 Hex(std::uint32_t rgba) {
    return Color32{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

// The member pointer picks the palette entry. Without a ColorData instance the colour is white,
// and the payload keeps what it got, so the palette has to exist before the first access.
Color32 Palette(Color ColorData::* entry) {
    const Ref<ColorData> colors = ColorData::instance();
    return colors ? Color32::From((*colors).*entry) : Color32{255, 255, 255, 255};
}

void FacebookLoginClicked() {
    FreeStuffFBManager::instance().FacebookLoginClicked();
}

void WeeklyGiftClicked() {
    EarnCoinsData::Trigger(EarnCoinsData::facebookGift());
    // The rebuild destroys the cell whose button was just clicked, so it is only requested here;
    // the screen does it in EachFrame and asks again whether a gift is available.
    FreeStuffScreen::updateScreen = true;
}

void CoinOffersClicked() {
    OfferWallManager::instance().ShowOfferWall("Earn Coins Screen");
}

// Braced lists fill these in field order. All five are plain numbers, so two swapped colours still
// compile.
struct BigColours {
    std::uint32_t bgTop, bgBottom, outlineTop, outlineBottom, glow;
};

// Leaves clickAction, adPayload and useBigIconSize at their defaults; the Payloads constructor
// sets them for the offers that need them. The description is white on every wide cell.
BigFreeStuffContainerPayload Big(BigShopContainerType type, BigColours colours, Color32 title, Color32 titleShadow,
                                 const char* icon, const char* header, const char* description, const char* button,
                                 const char* loading) {
    BigFreeStuffContainerPayload payload;
    payload.containerType = type;
    payload.bgGradientTopColor = Hex(colours.bgTop);
    payload.bgGradientBottomColor = Hex(colours.bgBottom);
    payload.outlineGradientTopColor = Hex(colours.outlineTop);
    payload.outlineGradientBottomColor = Hex(colours.outlineBottom);
    payload.glowColor = Hex(colours.glow);
    payload.titleTextColor = title;
    payload.titleTextShadow = titleShadow;
    payload.descriptionTextColor = Hex(0xFFFFFFFF);
    payload.descriptionTextShadow = Palette(&ColorData::shadow);
    payload.iconSpriteName = icon;
    payload.headerString = header;
    payload.descriptionString = description;
    payload.buttonString = button;
    payload.buttonLoadingString = loading;
    return payload;
}

// The three small offers differ only in icon, texts and video; colours and button texts are fixed
// here. No click action is set, because the video cell brings its own.
SmallFreeStuffContainerPayload Small(const char* icon, const char* header, const char* description,
                                     const VideoButtonPayload& video) {
    SmallFreeStuffContainerPayload payload;
    payload.bgGradientTopColor = Hex(0x0284D1FF);
    payload.bgGradientBottomColor = Hex(0x00E5FFFF);
    payload.outlineGradientTopColor = Hex(0x155889FF);
    payload.outlineGradientBottomColor = Hex(0x1B6AA5FF);
    payload.glowColor = Hex(0xFFFFFFFF);
    payload.titleTextColor = Palette(&ColorData::midnight);
    payload.titleTextShadow = Palette(&ColorData::lightShadow);
    payload.descriptionTextColor = Hex(0x004E7AFF);
    payload.descriptionTextShadow = Palette(&ColorData::lightShadow);
    payload.iconSpriteName = icon;
    payload.headerString = header;
    payload.descriptionString = description;
    payload.buttonString = "FREE";
    payload.buttonLoadingString = "EARN_COINS_LOADING";
    payload.adPayload = video;
    return payload;
}

// Shared by the login and the weekly gift, which replace each other on the screen.
constexpr BigColours FACEBOOK_COLOURS{0x2F6CECFF, 0x7CCCFFFF, 0x093C7BFF, 0x397DB4FF, 0xCBF9FFFF};

struct Payloads {
    BigFreeStuffContainerPayload facebookLogin;
    BigFreeStuffContainerPayload facebookGift;
    BigFreeStuffContainerPayload coinoffer;
    BigFreeStuffContainerPayload coinsForVideo;
    SmallFreeStuffContainerPayload scoreBooster;
    SmallFreeStuffContainerPayload headstart;
    SmallFreeStuffContainerPayload hoverboard;

    Payloads() {
        facebookLogin = Big(BigShopContainerType::FacebookLogin, FACEBOOK_COLOURS, Palette(&ColorData::midnight),
                            Hex(0x9BBAF7FF), "", "FACEBOOK_GIFT", "FREE_STUFF_FACEBOOK_GIFT_DESC",
                            "SOCIAL_BUTTON_LOGIN", "SOCIAL_BUTTON_FEEDBACK_CONNECTING");
        facebookLogin.clickAction = Callback<>(&FacebookLoginClicked);
        // Keeps the login's colours, header and loading text; the type, icon, description, button
        // text and click action are its own.
        facebookGift =
            Big(BigShopContainerType::FacebookGift, FACEBOOK_COLOURS, Palette(&ColorData::midnight), Hex(0x9BBAF7FF),
                "icon_bigSuperMysteryBox", "FACEBOOK_GIFT", "EARN_COINS_FACEBOOKGIFT_DESCRIPTION",
                "FREE_STUFF_FACEBOOK_GIFT_BUTTON", "SOCIAL_BUTTON_FEEDBACK_CONNECTING");
        facebookGift.clickAction = Callback<>(&WeeklyGiftClicked);
        coinoffer =
            Big(BigShopContainerType::CoinOffers, {0xFF8401FF, 0xFFCC00FF, 0xD66200FF, 0xED9300FF, 0xFFF285FF},
                Palette(&ColorData::mahogany), Hex(0xFFC680FF), "Icon_coin_pouch_larger", "TAPJOY_OFFER_TITLE",
                "TAPJOY_OFFER_DESCRIPTION", "FREE_STUFF_COIN_OFFERS_BUTTON", "SOCIAL_BUTTON_FEEDBACK_CONNECTING");
        coinoffer.clickAction = Callback<>(&CoinOffersClicked);
        coinsForVideo =
            Big(BigShopContainerType::FreeCoins, {0x00BB9DFF, 0x95F5CAFF, 0x05857DFF, 0x11B9B3FF, 0xDDFFFDFF},
                Hex(0x004C48FF), Hex(0x8CE2D2FF), "coin_pack_4", "COINS_FOR_AD_BUTTON_POPUP_TITLE",
                "FREE_STUFF_COINS_FOR_AD_DESC", "FREE_STUFF_WATCH_VIDEO", "EARN_COINS_LOADING");
        // Gives the icon widget a height of 85 instead of 65.
        coinsForVideo.useBigIconSize = true;
        coinsForVideo.adPayload = RewardForVideoButtonHelper::coinsForVideo();
        // The descriptions are fixed: they do not follow the amounts that the settings may give.
        scoreBooster = Small("icon_upgrade_score_booster", "FREE_STUFF_SCORE_BOOSTER", "x1",
                             RewardForVideoButtonHelper::scoreBoosterForVideo());
        headstart = Small("icon_upgrade_headstart", "FREE_STUFF_VIDEO_REWARD_HEADSTART_TITLE", "x1",
                          RewardForVideoButtonHelper::headstartForVideo());
        hoverboard = Small("icon_upgrade_hoverboard", "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE", "x3",
                           RewardForVideoButtonHelper::hoverboardForVideo());
    }
};

// Only the holder is initialised at compile time. Payloads() needs the palette and the video
// helper, so it must not run during static initialisation, when their own statics may not be
// ready.
constinit FirstUse<Payloads> payloads;

}  // namespace

// Whichever accessor is called first builds all seven payloads. The reference is to the shared
// object, so a change made through it shows in every cell set up from it later.
BigFreeStuffContainerPayload& FreeStuffContent::facebookLogin() {
    return payloads->facebookLogin;
}

BigFreeStuffContainerPayload& FreeStuffContent::facebookGift() {
    return payloads->facebookGift;
}

BigFreeStuffContainerPayload& FreeStuffContent::coinoffer() {
    return payloads->coinoffer;
}

BigFreeStuffContainerPayload& FreeStuffContent::coinsForVideo() {
    return payloads->coinsForVideo;
}

SmallFreeStuffContainerPayload& FreeStuffContent::scoreBooster() {
    return payloads->scoreBooster;
}

SmallFreeStuffContainerPayload& FreeStuffContent::headstart() {
    return payloads->headstart;
}

SmallFreeStuffContainerPayload& FreeStuffContent::hoverboard() {
    return payloads->hoverboard;
}

}  // namespace zemlin
