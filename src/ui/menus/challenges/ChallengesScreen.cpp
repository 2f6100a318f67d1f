/*
 * Builds the footer from the page templates and shows one page at a time. Templates, pages and
 * page buttons sit in vectors of equal length, so one index addresses all three. Show and the
 * footer buttons both go through ChangePage, which stores the index, hides the other pages and
 * lets ActivatePage make, show and log the chosen one. Hide and the focus calls are passed on to
 * the selected page if it was made.
 */
#include "ui/menus/challenges/ChallengesScreen.h"

#include "analytics/Flurry.h"
#include "data/colors/GlobalColors.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "foundation/frames/Timer.h"
#include "foundation/scene/TransformUtility.h"
#include "meta/missions/OnboardingTracking.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/layout/Layout.h"
#include "ui/menus/challenges/Page.h"
#include "ui/menus/footers/FooterButton.h"

namespace zemlin {

ENGINE_REGISTER(ChallengesScreen);

namespace {

constexpr const char* FOOTER_BUTTON_CLICKED_EVENT = "FooterButtonClicked";

void PushFrontScreen() {
    Navigation::PushScreen(UIScreens::FRONT_SCREEN);
}

// With a count of zero no index is valid, so a screen whose vectors are still empty shows no page.
bool IsValid(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void ChallengesScreen::Describe(TypeBuilder<ChallengesScreen>& type) {
    type.Base<UIScreen>()
        .Field("_footerGuideWidget", &ChallengesScreen::_footerGuideWidget)
        .Field("_pageGuideWidget", &ChallengesScreen::_pageGuideWidget)
        .Field("_footerLayout", &ChallengesScreen::_footerLayout)
        .Field("_footerButtonPrefab", &ChallengesScreen::_footerButtonPrefab)
        .Field("_pagePrefabs", &ChallengesScreen::_pagePrefabs);
}

void ChallengesScreen::Init() {
    UIScreen::Init();
    // The slots start empty but already have their final number, so LoadFooter and ActivatePage
    // can write by index.
    _pages.assign(_pagePrefabs.size(), Ref<Page>());
    _footerButtons.assign(_pagePrefabs.size(), Ref<FooterButton>());
    LoadFooter();
}

Ref<FooterButton> ChallengesScreen::MakeFooterButton() {
    // Without a template or a guide to hang it on there is no button; LoadFooter tests for the
    // empty reference and goes on.
    if (!_footerButtonPrefab || !_footerGuideWidget) {
        return {};
    }
    const Ref<FooterButton> button = Instantiate(_footerButtonPrefab, Ref<Transform>(&_footerGuideWidget->Node()));
    Reset(button->Node());
    return button;
}

void ChallengesScreen::LoadFooter() {
    if (const Ref<FooterButton> menu = MakeFooterButton()) {
        FooterButton::FooterPayload payload;
        payload.clicked = Callback<>(&PushFrontScreen);
        payload.width = MENU_BUTTON_WIDTH;
        payload.colorScheme = GlobalColors::GetButtonColorScheme(GlobalColors::ButtonType::Footer_back, menu->Owner());
        payload.iconName = "icon_back_menu";
        payload.title = Strings::Get("FOOTER_MENU_BUTTON_TITLE");
        menu->Init(std::move(payload));
        menu->Owner().SetName("Menu Button");
    }
    // A missing template leaves its button slot empty instead of closing the gap, so later buttons
    // still match their page index.
    for (std::size_t j = 0; j < _pagePrefabs.size(); ++j) {
        const Ref<FooterButton> button = _pagePrefabs[j] ? MakeFooterButton() : Ref<FooterButton>();
        if (!button) {
            continue;
        }
        // The templates answer, since no page exists yet.
        FooterButton::FooterPayload payload = _pagePrefabs[j]->GetButtonPayload();
        const int index = static_cast<int>(j);
        // The template's own callback is copied into `first` before this assignment replaces it,
        // so it still runs, ahead of the page change. The index is captured by value because the
        // loop moves on.
        payload.clicked = Callback<>(this, [this, index, first = payload.clicked] {
            if (first) {
                first();
            }
            ChangePage(index, true);
        });
        // Taken before the payload is moved into the button, after which its title can't be relied
        // on.
        const std::string name = payload.title + " Button";
        button->Init(std::move(payload));
        button->Owner().SetName(name);
        _footerButtons[j] = button;
    }
    // Aligned once, after all buttons hang under the guide.
    if (_footerLayout) {
        _footerLayout->Align();
    }
}

void ChallengesScreen::Show() {
    UIScreen::Show();
    // The index is static and callers may set any number, so one outside the page range falls back
    // to the first page. Opening this way doesn't count as a footer click.
    ChangePage(IsValid(_currentlySelectedPageIndex, _pages.size()) ? _currentlySelectedPageIndex : 0, false);
}

void ChallengesScreen::Hide() {
    UIScreen::Hide();
    if (const Ref<Page> page = SelectedPage()) {
        page->Hide();
    }
}

void ChallengesScreen::GainFocus() {
    UIScreen::GainFocus();
    if (const Ref<Page> page = SelectedPage()) {
        page->GainFocus();
    }
}

void ChallengesScreen::LoseFocus() {
    UIScreen::LoseFocus();
    if (const Ref<Page> page = SelectedPage()) {
        page->LoseFocus();
    }
}

bool ChallengesScreen::BlocksCelebrationPopup() const {
    // Judged by the chosen index alone, whether or not that page has been made.
    return _currentlySelectedPageIndex == static_cast<int>(PageIndex::MissionsPage);
}

Ref<Page> ChallengesScreen::PageAt(int index) const {
    return IsValid(index, _pages.size()) && _pages[index] ? _pages[index] : Ref<Page>();
}

void ChallengesScreen::ChangePage(int index, bool calledFromFooterButton) {
    // Stored before any page is shown, so SelectedPage already answers with the new page while its
    // Show runs. An index out of range hides all the pages made so far and shows none.
    _currentlySelectedPageIndex = index;
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i) {
        if (i == index) {
            ActivatePage(i, calledFromFooterButton);
        } else if (const Ref<Page> page = PageAt(i)) {
            page->Hide();
        }
    }
}

void ChallengesScreen::ActivatePage(int pageIndex, bool calledFromFooterButton) {
    if (!IsValid(pageIndex, _pages.size())) {
        return;
    }
    if (!_pages[pageIndex] && _pagePrefabs[pageIndex] && _pageGuideWidget) {
        const Ref<Page> page = Instantiate(_pagePrefabs[pageIndex], Ref<Transform>(&_pageGuideWidget->Node()));
        Reset(page->Node());
        _pages[pageIndex] = page;
        // From now on the guide keeps the rectangle it has, whatever its anchors would say.
        _pageGuideWidget->UpdateAnchors();
        for (const Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
            _pageGuideWidget->SetAnchorTarget(edge, {});
        }
        // Comes after the guide's rectangle is fixed and before the first Show below, so the page
        // is set up against its final area.
        page->Init(_pageGuideWidget);
    }
    const Ref<Page> page = PageAt(pageIndex);
    if (!page) {
        return;
    }
    page->Show();
    // The click event is for taps on the footer; the screen flow below is logged for reopening the
    // screen too.
    if (calledFromFooterButton) {
        Flurry::LogEventWithAParameter(FOOTER_BUTTON_CLICKED_EVENT, "button_name", GetButtonName(pageIndex));
    }
    OnboardingTracking::LogScreenFlow(EnumName(static_cast<PageIndex>(pageIndex)));
    SelectFooterButton(pageIndex);
}

void ChallengesScreen::SelectFooterButton(int selectIndex) {
    // The button back to the menu is not in this vector, so it never gets a selected state here.
    for (int j = 0; j < static_cast<int>(_footerButtons.size()); ++j) {
        if (_footerButtons[j]) {
            _footerButtons[j]->SetSelectedState(j == selectIndex);
        }
    }
}

std::string ChallengesScreen::GetButtonName(int pageIndex) {
    switch (pageIndex) {
        case static_cast<int>(PageIndex::DailyChallengePage):
            return "Word hunt";
        case static_cast<int>(PageIndex::MissionsPage):
            return "Missions";
        case static_cast<int>(PageIndex::WeeklyHuntPage):
            return "Weekly hunt";
        default:
            return {};
    }
}

}  // namespace zemlin
