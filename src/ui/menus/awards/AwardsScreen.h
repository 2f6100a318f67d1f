#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"
#include "ui/UIScreen.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/menus/awards/AwardCell.h"
#include "ui/social/leaderboard/BoardLogIn.h"

namespace engine {
class Panel;
}  // namespace engine

namespace zemlin {

namespace TScrollView {
class ScrollView;
}  // namespace TScrollView

/// The awards screen: every award of the player in one list under a title, those ready to collect first, then those
/// in progress, then the finished ones. It is rebuilt at each showing and when it comes back into focus, as after the
/// celebration of a collected tier.
class AwardsScreen : public UIScreen, public BoardLogIn<AwardsScreen> {
public:
    static void Describe(TypeBuilder<AwardsScreen>& type);

    class AwardListAdapter : public TScrollView::ListAdapter<AwardCell> {
    public:
        static constexpr int AWARD_TITLE_PREFAB = 0;
        static constexpr int AWARD_CELL_PREFAB = 1;
        static constexpr int AWARD_FINISHED_CELL_PREFAB = 2;
        static constexpr int AWARD_SPACER_PREFAB = 3;

        struct AwardListAdapterPayload {
            std::vector<AwardCell> awardList;
            Ref<SceneObject> awardPrefab;
            Ref<SceneObject> finishedAwardPrefab;
            Ref<SceneObject> titlePrefab;
            AwardsScreen* screenReference = nullptr;
            Ref<SceneObject> spacerPrefab;
        };

        explicit AwardListAdapter(AwardListAdapterPayload payload);

        int GetModelType(int index) const override;
        Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                    bool isMeasurePass) override;

    private:
        Ref<SceneObject> _awardPrefab;
        Ref<SceneObject> _finishedAwardPrefab;
        Ref<SceneObject> _titlePrefab;
        AwardsScreen* _screenReference;
        Ref<SceneObject> _spacerPrefab;
    };

    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;
    std::string GetFlurryName() const override { return "AwardsScreen"; }

    void RefreshAwards();
    /// Whether an award is collectible or in preview.
    bool SetListContent();
    void UpdateAnchors();
    void FacebookLoginClicked();
    /// Whatever the log-in's outcome, the list is rebuilt, so that the log-in buttons get their normal look back.
    void FacebookStatusChanged(bool success);
    void OnFailSlideInFinish() { FacebookStatusChanged(false); }

    const std::vector<AwardCell>& contentList() const { return _contentList; }

private:
    friend class BoardLogIn<AwardsScreen>;
    void AfterLogInRefused() { RefreshAwards(); }
    void AfterLoggedIn();
    void RememberFirstVisibleCell();

    Ref<SceneObject> _awardPrefab;
    Ref<SceneObject> _finishedAwardPrefab;
    Ref<SceneObject> _titlePrefab;
    Ref<SceneObject> _spacerPrefab;
    Ref<TScrollView::ScrollView> _awardListView;
    Ref<Panel> _scrollPanel;
    Shared<AwardListAdapter> _adapter;
    std::vector<AwardCell> _contentList;
    int _indexOnHide = 0;
    bool _containsCollectableAward = false;
    bool _hasSetSafeAreaOffsetsIfNecessary = false;
};

}  // namespace zemlin
