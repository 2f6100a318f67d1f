#pragma once

// The challenges screen: the daily word hunt, the missions and the weekly hunt, a page each, with a row of footer
// buttons under them and a first button back to the front screen. A page is made the first time it is chosen and kept;
// the chosen page is remembered for as long as the game runs, so the player comes back to the page last seen.

#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"
#include "ui/UIScreen.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

class FooterButton;
class Layout;
class Page;

class ChallengesScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<ChallengesScreen>& type);

    /// The order of the page templates.
    ENGINE_NESTED_ENUM(PageIndex, DailyChallengePage = 0, MissionsPage = 1, WeeklyHuntPage = 2);

    static constexpr int MENU_BUTTON_WIDTH = 72;  ///< Units.

    /// The page that the screen shows when it next opens; callers set it before they push the screen.
    static void SetPageIndex(int newIndex) { _currentlySelectedPageIndex = newIndex; }
    static void SetPageIndex(PageIndex newIndex) { SetPageIndex(static_cast<int>(newIndex)); }
    static int GetPageIndex() { return _currentlySelectedPageIndex; }

    void Init() override;
    void Show() override;
    void Hide() override;
    std::string GetFlurryName() const override { return "ChallengesScreen"; }
    void LoseFocus() override;
    void GainFocus() override;
    /// The missions page queues the celebration popup itself.
    bool BlocksCelebrationPopup() const override;

    void ChangePage(int index, bool calledFromFooterButton);
    void ActivatePage(int pageIndex, bool calledFromFooterButton);
    void LoadFooter();
    void SelectFooterButton(int selectIndex);
    static std::string GetButtonName(int pageIndex);

    /// The page in that slot, once it was first chosen.
    Ref<Page> PageAt(int index) const;
    const std::vector<Ref<FooterButton>>& footerButtons() const { return _footerButtons; }

private:
    Ref<FooterButton> MakeFooterButton();
    /// The selected page, when it was made.
    Ref<Page> SelectedPage() const { return PageAt(_currentlySelectedPageIndex); }

    Ref<Widget> _footerGuideWidget;
    Ref<Widget> _pageGuideWidget;
    Ref<Layout> _footerLayout;
    Ref<FooterButton> _footerButtonPrefab;
    std::vector<Ref<Page>> _pagePrefabs;
    std::vector<Ref<Page>> _pages;
    std::vector<Ref<FooterButton>> _footerButtons;

    static inline constinit int _currentlySelectedPageIndex = 0;
};

}  // namespace zemlin
