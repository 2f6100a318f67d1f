/*
 * Builds the scrolling list of offers and links, and rebuilds it whole whenever something in it
 * changes. Events only raise the static updateScreen flag; RefreshContent, called from Show,
 * GainFocus and EachFrame, lowers it, destroys the old nodes and makes new ones from top to
 * bottom. CheckForScreenUpdate raises the flag when the offers available now differ from the ones
 * marked as shown. _screenContent lists the nodes directly under the layout, so whatever is added
 * there must also be put in that list to be removed at the next rebuild.
 */
#include "ui/menus/freestuff/FreeStuffScreen.h"

#include <regex>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/OfferWallManager.h"
#include "ads/buttons/CoinEarnerVideoAds.h"
#include "analytics/Flurry.h"
#include "data/globals/DebugSwitches.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/Timer.h"
#include "save/facades/UserSave.h"
#include "save/gifts/FacebookWeeklyGiftManager.h"
#include "social/SocialManager.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/footers/UIFooterHandler.h"
#include "ui/menus/freestuff/FreeStuffContainerSmall.h"
#include "ui/menus/freestuff/FreeStuffContent.h"
#include "ui/menus/freestuff/FreeStuffSocialContainer.h"
#include "ui/menus/store/cells/ShopHeader.h"

namespace zemlin {

ENGINE_REGISTER(FreeStuffScreen);

namespace {

using Profile = EarnCoinsData::EarnCurrencyProfile;

constexpr const char* SCREEN_OPENED_EVENT = "Earn coins screen opened";

bool IsAvailable(const VideoButtonPayload& payload) {
    // A payload without an availability callback counts as unavailable; testing it first keeps an
    // empty callback from being called.
    return payload.isAvailable && payload.isAvailable();
}

// CheckForScreenUpdate and CreateContent both ask here, so the check and the build follow the same
// rule.
bool OfferWallWanted() {
    const OfferWallManager& offerWall = OfferWallManager::instance();
    return !AgeRestriction::isRestricted() && offerWall.IsOfferWallAllowed() && offerWall.IsOfferWallAvailable();
}

/// A link may only send the player to an absolute https address.
bool IsSecureAddress(const std::string& link) {
    // After the scheme at least one host character must follow, then optionally a slash, question
    // mark or hash and more text without white space. Plain http and an empty host fail; capitals
    // in the scheme pass. Being static, the pattern is compiled once.
    static const std::regex absoluteHttps(R"(^https://[^/?#\s]+([/?#]\S*)?$)", std::regex::icase);
    return std::regex_match(link, absoluteHttps);
}

// Null when no settings are loaded or they have no overrides; the callers then use the built-in
// links alone.
const OnlineSettingsData::SocialLinkOverrides* LinkOverrides() {
    const Shared<const OnlineSettingsData> data = OnlineSettingsManager::data();
    return data && data->socialLinkOverrides ? &*data->socialLinkOverrides : nullptr;
}

// Empty both when there are no localized texts and when they lack this id, so callers handle the
// two cases alike.
std::optional<std::string> LocalizedButton(const std::string& id) {
    const auto texts = OnlineSettingsManager::localizedData();
    return texts ? texts->getLinkLocalizedButtonString(id) : std::nullopt;
}

std::optional<std::string> LocalizedTitle(const std::string& id) {
    const auto texts = OnlineSettingsManager::localizedData();
    return texts ? texts->getLinkLocalizedTitle(id) : std::nullopt;
}

/// Applies the downloaded settings to a social page; false when they hide it.
bool ApplyOverride(Profile& profile, const std::string& id, const SocialLinkOverrideInfo& info) {
    // A link that does not pass is ignored and the page keeps its built-in address, whereas a
    // custom link, which has no other address, is dropped.
    if (info.link && !info.link->empty() && IsSecureAddress(*info.link)) {
        profile.url = *info.link;
    }
    // A reward below NO_REWARD is the sign to hide the page. One of 0 or more replaces the coins,
    // and a negative one that gets past this test leaves them unchanged.
    if (info.reward < SocialLinkOverrideInfo::NO_REWARD) {
        return false;
    }
    if (info.reward >= 0) {
        profile.defaultAmountOfCoins = info.reward;
    }
    // The button text matters only when no coins are paid, judged after the override above: a
    // reward of 50 ignores it, while a reward of 0 takes the localized text. If that text is
    // missing, the page is hidden rather than given an empty button.
    if (info.buttonString && profile.defaultAmountOfCoins <= 0) {
        profile.buttonString = LocalizedButton(id).value_or("");
        if (profile.buttonString.empty()) {
            return false;
        }
    }
    return true;
}

/// The profile of a link that only the downloaded settings know; none when they do not make a whole one.
std::optional<Profile> CustomLink(const std::string& key, const SocialLinkOverrideInfo& info) {
    Profile profile;
    // These four fields are filled before ShouldShowInGUI is called, as the profile is all it is
    // given to decide by. The key tells one custom link from another.
    profile.id = EarnCoinsData::Id::CustomLink;
    profile.type = EarnCoinsData::Type::OpenURL;
    profile.repeatability = EarnCoinsData::Repeatability::Once;
    profile.customIdentifier = key;
    if (!EarnCoinsData::ShouldShowInGUI(profile)) {
        return std::nullopt;
    }
    if (!info.title || !info.link || info.link->empty() || info.reward == SocialLinkOverrideInfo::NO_REWARD) {
        return std::nullopt;
    }
    // info.title is only tested for being there; the title that shows comes from the localized
    // texts under the link's key.
    profile.title = LocalizedTitle(key).value_or("");
    if (profile.title.empty() || !IsSecureAddress(*info.link)) {
        return std::nullopt;
    }
    profile.url = *info.link;
    // NO_REWARD was refused above, and this refuses the other negative values, so a custom link
    // always has a reward of 0 or more.
    if (info.reward < 0) {
        return std::nullopt;
    }
    profile.defaultAmountOfCoins = info.reward;
    if (info.reward == 0 && info.buttonString) {
        profile.buttonString = LocalizedButton(key).value_or("");
        if (profile.buttonString.empty()) {
            return std::nullopt;
        }
    }
    return profile;
}

}  // namespace

void FreeStuffScreen::Describe(TypeBuilder<FreeStuffScreen>& type) {
    type.Base<UIScreen>()
        .Field("_scrollView", &FreeStuffScreen::_scrollView)
        .Field("_contentLayout", &FreeStuffScreen::_contentLayout)
        .Field("_smallContainerLayout", &FreeStuffScreen::_smallContainerLayout)
        .Field("_bigContainerPrefab", &FreeStuffScreen::_bigContainerPrefab)
        .Field("_smallContainerPrefab", &FreeStuffScreen::_smallContainerPrefab)
        .Field("_socialContainerPrefab", &FreeStuffScreen::_socialContainerPrefab)
        .Field("_dailyVideoPrefab", &FreeStuffScreen::_dailyVideoPrefab)
        .Field("_shopHeaderPrefab", &FreeStuffScreen::_shopHeaderPrefab)
        .Field("_segmentDividerPrefab", &FreeStuffScreen::_segmentDividerPrefab);
}

bool FreeStuffScreen::isVideoAdsSupported() {
    return EarnCoinsData::isVideoAddsSupported() || DebugSwitches::DEBUG_SKIP_VIDEO_ADS;
}

void FreeStuffScreen::Init() {
    UIScreen::Init();
    HandleSafeArea();
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->AddFacebookStateChangedHandler({this, &FreeStuffScreen::SetUpdateScreen});
    }
    // These lists are static and can still hold cells of an earlier screen. Raising updateScreen
    // makes the first refresh build the content.
    tvIconsSmall.clear();
    tvIconsBig.clear();
    _screenContent.clear();
    updateScreen = true;
    updateTvIcons = false;
}

void FreeStuffScreen::HandleSafeArea() {
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : Ref<Panel>();
    if (!panel) {
        return;
    }
    // The offsets are changed relative to their current values: a top offset of -100 with an inset
    // of 40 becomes -140. A second call would shrink the panel again, so this belongs in Init and
    // not in Show.
    if (SafeArea::IsRestricted()) {
        panel->SetAnchorOffset(Edge::Top, panel->AnchorAt(Edge::Top).offset - SafeArea::OFFSET_TOP());
        panel->SetAnchorOffset(Edge::Bottom, panel->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
    }
    panel->UpdateAnchors();
}

void FreeStuffScreen::Show() {
    UIScreen::Show();
    // Hide removes this handler; the two calls have to stay paired.
    OfferWallManager::instance().onOfferWallReceived.Add(this, &FreeStuffScreen::OfferWallRequestSuccess);
    Flurry::LogEventWithAParameter(SCREEN_OPENED_EVENT, "State",
                                   AdSystemManager::IsCached(AdLocations::EARN_COINS_VIDEOS) ? "True" : "False");
    // The check has to come before RefreshContent, which rebuilds only if updateScreen is set.
    // That way the list is up to date before onGainFocus is raised.
    CheckForScreenUpdate();
    RefreshContent();
    onGainFocus.Raise();
}

void FreeStuffScreen::Hide() {
    UIScreen::Hide();
    OfferWallManager::instance().onOfferWallReceived.Remove(this, &FreeStuffScreen::OfferWallRequestSuccess);
}

void FreeStuffScreen::GainFocus() {
    UIScreen::GainFocus();
    CheckForScreenUpdate();
    RefreshContent();
}

void FreeStuffScreen::WhenFocused(bool focused) {
    if (focused) {
        // Only marks the content as outdated; the next EachFrame does the rebuild.
        CheckForScreenUpdate();
    }
}

void FreeStuffScreen::EachFrame() {
    // The rebuild comes first, so the logo pass below works on the new cells and not on those
    // about to be destroyed.
    if (updateScreen) {
        RefreshContent();
    }
    if (updateTvIcons) {
        // Lowered before the loops, so that a request made during them is kept for the next frame.
        updateTvIcons = false;
        for (const Ref<FreeStuffContainerSmall>& cell : tvIconsSmall) {
            if (cell) {
                cell->RefreshVideoLogo();
            }
        }
        for (const Ref<FreeStuffContainerBig>& cell : tvIconsBig) {
            if (cell) {
                cell->RefreshVideoLogo();
            }
        }
    }
}

// A flag for a shown offer is lowered here when the offer goes, but raised only by the method that
// builds its cell. If coins for a video run out, _coinsForAdShowing becomes false and a rebuild
// leaves the cell out; if they come back, the flag stays false until CreateContent has run.
void FreeStuffScreen::CheckForScreenUpdate() {
    const bool offerWall = OfferWallWanted();
    if (offerWall && !_coinoffersShown) {
        updateScreen = true;
    } else if (!offerWall && _coinoffersShown) {
        _coinoffersShown = false;
        updateScreen = true;
    }
    // The rows hold references, so writing to showing below changes the screen's own flag although
    // the row is const.
    const struct {
        const VideoButtonPayload& payload;
        bool& showing;
    } offers[] = {
        {FreeStuffContent::coinsForVideo().adPayload, _coinsForAdShowing},
        {FreeStuffContent::hoverboard().adPayload, _hoverBoardForAdShowing},
        {FreeStuffContent::headstart().adPayload, _headstartForAdShowing},
        {FreeStuffContent::scoreBooster().adPayload, _scoreboosterForAdShowing},
    };
    for (const auto& [payload, showing] : offers) {
        const bool available = IsAvailable(payload);
        if (available && !showing) {
            updateScreen = true;
        } else if (!available && showing) {
            showing = false;
            updateScreen = true;
        }
    }
}

void FreeStuffScreen::RefreshContent() {
    if (const Ref<UIFooterHandler> footer = footerHandler()) {
        // The stickers are handled on every call, even when nothing is rebuilt.
        footer->HandleStickers();
    }
    if (!updateScreen) {
        return;
    }
    // Lowered before the build, so that a change reported while it runs leads to another rebuild
    // and is not lost.
    updateScreen = false;
    tvIconsBig.clear();
    tvIconsSmall.clear();
    DeleteContent();
    CreateHeader();
    CreateContent();
    if (_contentLayout) {
        _contentLayout->Align(true);
    }
    // Scrolling waits a frame, so it comes after the new content has been made and aligned.
    Timer::ExecuteNextFrame({this, &FreeStuffScreen::ResetScrollView});
}

void FreeStuffScreen::ResetScrollView() {
    if (_scrollView) {
        _scrollView->ScrollToStart();
    }
}

Ref<Transform> FreeStuffScreen::ContentParent() const {
    return _contentLayout ? Ref<Transform>(&_contentLayout->Node()) : Ref<Transform>();
}

void FreeStuffScreen::DeleteContent() {
    // At once, so that the old cells let go of the screen's lists and events before the new ones are made.
    for (const Ref<Transform>& node : _screenContent) {
        // A node may already have been destroyed elsewhere.
        if (node) {
            DestroyNow(Ref<SceneObject>(&node->Owner()));
        }
    }
    // The link section starts over with each build. With the old values left in place, AddLinkCell
    // would make no new heading, and FinishLinkRow would add no spacer.
    _socialDeviderCreated = false;
    _linkSpacerCreated = false;
    _screenContent.clear();
    _smallLayoutContainer = {};
}

void FreeStuffScreen::CreateHeader() {
    if (!_shopHeaderPrefab || !_contentLayout) {
        return;
    }
    const Ref<ShopHeader> header = Instantiate(_shopHeaderPrefab, ContentParent());
    ShopHeader::ShopHeaderPayload payload;
    payload.headerText = Strings::Get("FREE_STUFF_HEADER");
    payload.headerCharacter = CharacterId::king;
    header->Setup(payload);
    _screenContent.push_back(Ref<Transform>(&header->Node()));
}

// The order of the calls is the order of the children under the layout, from the daily video down
// to the custom links.
void FreeStuffScreen::CreateContent() {
    CreateDailyVideoContent();
    CreateFacebookContent();
    if (IsAvailable(FreeStuffContent::coinsForVideo().adPayload)) {
        // Set even if a missing prefab stops the cell from being made; otherwise
        // CheckForScreenUpdate would find the offer available but not shown and ask for a rebuild
        // every time.
        _coinsForAdShowing = true;
        CreateBigContainer(FreeStuffContent::coinsForVideo());
    }
    CreateSmallRewardForVideo();
    if (OfferWallWanted()) {
        _coinoffersShown = true;
        CreateBigContainer(FreeStuffContent::coinoffer());
    }
    CreateSocialLinkContent();
    CreateCustomLinkContent();
}

void FreeStuffScreen::CreateDailyVideoContent() {
    if (!isVideoAdsSupported() || !_dailyVideoPrefab || !_contentLayout) {
        return;
    }
    const Ref<CoinEarnerVideoAds> video = Instantiate(_dailyVideoPrefab, ContentParent());
    _screenContent.push_back(Ref<Transform>(&video->Node()));
    video->Init();
    CreateSpacer(ELEMENT_SPACING_HEIGHT);
}

void FreeStuffScreen::CreateFacebookContent() {
    if (AgeRestriction::isRestricted()) {
        return;
    }
    // The login is offered until its reward has been paid out; after that its place goes to the
    // weekly gift, or stays empty while no gift is available.
    if (!UserSave::hasPaidOutFacebookReward()) {
        CreateBigContainer(FreeStuffContent::facebookLogin());
    } else if (FacebookWeeklyGiftManager::IsGiftAvailable()) {
        CreateBigContainer(FreeStuffContent::facebookGift());
    }
}

void FreeStuffScreen::CreateBigContainer(const BigFreeStuffContainerPayload& payload) {
    if (!_bigContainerPrefab || !_contentLayout) {
        return;
    }
    const Ref<FreeStuffContainerBig> cell = Instantiate(_bigContainerPrefab, ContentParent());
    cell->Setup(payload);
    _screenContent.push_back(Ref<Transform>(&cell->Node()));
    CreateSpacer(ELEMENT_SPACING_HEIGHT);
}

// An empty widget of fixed size that leaves a gap in the layout. It is recorded like a cell, so
// the next rebuild removes it too.
void FreeStuffScreen::CreateSpacer(int height) {
    if (!_contentLayout) {
        return;
    }
    SceneObject& spacer = Scene::Create("Spacer");
    spacer.Node().SetParent(ContentParent(), Keep::LocalPlacement);
    spacer.SetLayer(_contentLayout->Owner().Layer());
    const Ref<Widget> widget = spacer.Add<Widget>();
    widget->SetDepth(SPACER_DEPTH);
    widget->SetSize(SPACER_WIDTH, height);
    _screenContent.push_back(Ref<Transform>(&spacer.Node()));
}

Ref<Layout> FreeStuffScreen::CreateSmallLayoutContainer() {
    if (!_smallContainerLayout || !_contentLayout) {
        return {};
    }
    const Ref<Layout> row = Instantiate(_smallContainerLayout, ContentParent());
    _screenContent.push_back(Ref<Transform>(&row->Node()));
    return row;
}

void FreeStuffScreen::CreateSmallContainer(const SmallFreeStuffContainerPayload& payload, const Ref<Layout>& row) {
    if (!_smallContainerPrefab || !row) {
        return;
    }
    const Ref<FreeStuffContainerSmall> cell = Instantiate(_smallContainerPrefab, Ref<Transform>(&row->Node()));
    // Not recorded in _screenContent: the cell is a child of the row and is destroyed with it.
    cell->Setup(payload);
}

void FreeStuffScreen::CreateSmallRewardForVideo() {
    const struct {
        SmallFreeStuffContainerPayload& payload;
        bool& showing;
    } offers[] = {
        {FreeStuffContent::scoreBooster(), _scoreboosterForAdShowing},
        {FreeStuffContent::headstart(), _headstartForAdShowing},
        {FreeStuffContent::hoverboard(), _hoverBoardForAdShowing},
    };
    // Asked for all three before anything is made, so that no empty row is left in the list when
    // none is available.
    bool anyAvailable = false;
    for (const auto& offer : offers) {
        anyAvailable = anyAvailable || IsAvailable(offer.payload.adPayload);
    }
    if (!anyAvailable) {
        return;
    }
    const Ref<Layout> row = CreateSmallLayoutContainer();
    for (const auto& [payload, showing] : offers) {
        if (IsAvailable(payload.adPayload)) {
            showing = true;
            CreateSmallContainer(payload, row);
        }
    }
    if (!row) {
        return;
    }
    row->Align(true);
    // Counts the cells actually placed in the row; a row at or below the limit gets no gap after
    // it.
    if (static_cast<int>(row->Node().Children().size()) > ROW_CELLS_WITHOUT_SPACER) {
        CreateSpacer(ELEMENT_SPACING_HEIGHT);
    }
}

void FreeStuffScreen::CreateSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload) {
    if (!_segmentDividerPrefab || !_contentLayout) {
        return;
    }
    const Ref<SegmentDivider> divider = Instantiate(_segmentDividerPrefab, ContentParent());
    divider->Setup(payload);
    _screenContent.push_back(Ref<Transform>(&divider->Node()));
}

void FreeStuffScreen::CreateSocialLinkBar() {
    // Social and custom links share one heading for each build.
    if (_socialDeviderCreated) {
        return;
    }
    SegmentDivider::SegmentDividerPayload payload;
    payload.headerText = Strings::Get("FREE_STUFF_SOCIAL_MEDIA");
    if (const Ref<ColorData> colors = ColorData::instance()) {
        payload.backgroundColor = colors->storm;
        payload.textColor = colors->white;
        payload.textShadowColor = colors->shadow;
    }
    CreateSegmentDivider(payload);
    _socialDeviderCreated = true;
    CreateSpacer(SEGMENT_SPACING_HEIGHT);
}

void FreeStuffScreen::AddLinkCell(const Profile& profile) {
    // The heading and the row are made with the first link that passes its checks, so a screen
    // without links has neither. Custom links join the row that the social links began.
    if (!_smallLayoutContainer) {
        CreateSocialLinkBar();
        _smallLayoutContainer = CreateSmallLayoutContainer();
    }
    if (!_socialContainerPrefab || !_smallLayoutContainer) {
        return;
    }
    const Ref<FreeStuffSocialContainer> cell =
        Instantiate(_socialContainerPrefab, Ref<Transform>(&_smallLayoutContainer->Node()));
    cell->Init(profile);
}

// Runs after the social links and again after the custom ones, which may have added cells to the
// same row, so it aligns the row each time. The flag stops a second spacer when the first call has
// already added one.
void FreeStuffScreen::FinishLinkRow() {
    if (!_smallLayoutContainer) {
        return;
    }
    _smallLayoutContainer->Align(true);
    if (!_linkSpacerCreated &&
        static_cast<int>(_smallLayoutContainer->Node().Children().size()) > ROW_CELLS_WITHOUT_SPACER) {
        CreateSpacer(ELEMENT_SPACING_HEIGHT);
        _linkSpacerCreated = true;
    }
}

void FreeStuffScreen::CreateSocialLinkContent() {
    const OnlineSettingsData::SocialLinkOverrides* overrides = LinkOverrides();
    for (const Profile& shared : EarnCoinsData::socialProfiles()) {
        if (!EarnCoinsData::ShouldShowInGUI(shared)) {
            continue;
        }
        // The override goes into a copy, so the shared profile keeps its built-in values for later
        // builds. A copy that ApplyOverride rejects halfway is simply dropped.
        Profile profile = shared;
        if (overrides) {
            // The settings name a built-in page by the name of its enum value.
            const std::string id = EnumName(profile.id);
            const auto found = overrides->find(id);
            if (found != overrides->end() && !ApplyOverride(profile, id, found->second)) {
                continue;
            }
        }
        AddLinkCell(profile);
    }
    FinishLinkRow();
}

void FreeStuffScreen::CreateCustomLinkContent() {
    const OnlineSettingsData::SocialLinkOverrides* overrides = LinkOverrides();
    if (AgeRestriction::isRestricted() || !overrides) {
        return;
    }
    for (const auto& [key, info] : *overrides) {
        // Keys that name a built-in id were applied in CreateSocialLinkContent; only the remaining
        // ones are custom links.
        if (TryParseEnum<EarnCoinsData::Id>(key)) {
            continue;
        }
        if (const std::optional<Profile> profile = CustomLink(key, info)) {
            AddLinkCell(*profile);
        }
    }
    FinishLinkRow();
}

}  // namespace zemlin
