#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "ui/UIScreen.h"
#include "ui/tournaments/TopRunCell.h"

namespace engine {
class Label;
class Panel;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class CharacterScreenController;
class FacebookLoginPromotion;
class IManager;
class Layout;
class TopRunEventsHandler;
class TopRunListAdapter;
class TopRunNormalStateHelper;
struct PlayerInfoChangedEventArgs;
struct TournamentChangedEventArgs;

namespace TScrollView {
class ScrollView;
}

/// "TopRunUI": the week's tournament of the player's country. A header tells where the tournament stands; below it
/// each medal rank and the first rank without one list their participants, with the player at their place. Without a
/// tournament it shows placeholder ranks under a loading or try-again header, or the service's maintenance message.
/// It refreshes each time it shows, and redraws on every tournament change that arrives while nothing is refreshing.
class TopRunOnlineScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<TopRunOnlineScreen>& type);

    static constexpr float SCROLL_PANEL_NORMAL_OFFSET = -5;
    static constexpr float SCROLL_PANEL_RESULTS_OFFSET = -55;
    /// Rows kept above the player's own when the list scrolls to it.
    static constexpr int POSITION_OFFSET_IN_LIST = 2;

    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;

    TopRunStates currentState() const { return _currentState; }
    const std::vector<TopRunCell>& contentList() const { return _contentList; }
    void ShowLoadingOverlay(bool shown);
    void ForceUpdateAnchors();

protected:
    /// The full screen keeps clear of the cut-outs; a tab inside another screen leaves that to it.
    virtual bool AdjustsForSafeArea() const { return true; }
    /// The list's bottom edge above the screen's bottom, without the login promotion and above it.
    virtual int ListBottomWithoutPromotion() const;
    virtual int ListBottomAbovePromotion(int promotionHeight) const;

private:
    void SetListContent();
    void SetCurrentState();
    void RefreshOrFetchNewTournament();
    void AddFacebookButtonAfterMe(bool& isFacebookButtonAdded);
    void SetScreenTop_UI();
    void ScrollToMyPosition();
    void RefreshAdapterIfDataChanged();
    void SetMaintenanceLabels();
    void CreateMaintenanceCharacterModel();
    void OnMaintenanceCharacterLoaded(Ref<CharacterScreenController> character);
    void PositionMaintenanceCharacter();
    void DestroyMaintenanceCharacterModel();

    void TournamentChanged(const TopRunEventsHandler& sender, const TournamentChangedEventArgs& args);
    void OnPlayerChanged(const IManager& sender, const PlayerInfoChangedEventArgs& args);
    void OnApplicationResumed();

    Routine RefreshAdapterListDelayed(int frames);
    Routine AnimateMedalAfterSeconds(float seconds);

protected:
    Ref<FacebookLoginPromotion> _facebookLoginContent;

private:
    Ref<Label> _titleLabel;
    Ref<Sprite> _flagSprite;
    Ref<Label> _countryLabel;
    Ref<Layout> _countryLayout;
    Ref<SceneObject> _playerPrefab;
    Ref<SceneObject> _rankHeaderPrefab;
    Ref<SceneObject> _spaceCell;
    Ref<SceneObject> _emptyCell;
    Ref<SceneObject> _normalStateContainer;
    Ref<SceneObject> _resultStateContainer;
    Ref<TopRunNormalStateHelper> _normalStateHelper;
    Ref<SceneObject> _offlineState;
    Ref<SceneObject> loadingOverlay;
    Ref<TScrollView::ScrollView> _topRunListView;
    Ref<Panel> _scrollPanel;
    Ref<SceneObject> _globalStateNormal;
    Ref<SceneObject> _globalStateMaintenance;
    Ref<Label> _maintenanceLabel1;
    Ref<Label> _maintenanceLabel2;
    Ref<Label> _maintenanceLabel3;
    Ref<Layout> _maintenanceLabelLayout;
    Ref<Widget> _maintenanceCharacterGuide;

    Ref<CharacterScreenController> _maintenanceCharacter;
    bool _awaitingMaintenanceCharacter = false;
    Shared<TopRunListAdapter> _adapter;
    TopRunStates _currentState = TopRunStates::Offline;
    bool _isLoading = true;
    std::vector<TopRunCell> _contentList;
};

}  // namespace zemlin
