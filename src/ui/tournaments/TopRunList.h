#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/tournaments/TopRunCell.h"

namespace zemlin {

class IManager;

/// The rows of a tournament list: one header for each medal rank and one for the first rank without a medal, the
/// participants of each rank, and the player's own row at its place. Without a tournament, four placeholder ranks; in
/// maintenance, nothing.
class TopRunList {
public:
    /// The first zero-based rank without a medal.
    static constexpr int NO_MEDAL_RANK_THRESHOLD = 4;

    static std::vector<TopRunCell> Build(TopRunStates state, const IManager* manager);
    /// The last own row, or -1.
    static int GetMyIndexInTheList(const std::vector<TopRunCell>& rows);
};

/// Binds tournament rows into their cells.
class TopRunListAdapter : public TScrollView::ListAdapter<TopRunCell> {
public:
    TopRunListAdapter(std::vector<TopRunCell> rows, Ref<SceneObject> playerPrefab, Ref<SceneObject> rankHeaderPrefab,
                      Ref<SceneObject> spaceCell, Ref<SceneObject> emptyCell);

    /// Takes the rows, and refills every list that shows them from the top.
    void SetNewDataList(std::vector<TopRunCell> rows);
    int GetModelType(int index) const override;
    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override;

private:
    Ref<SceneObject> _playerPrefab;
    Ref<SceneObject> _rankHeaderPrefab;
    Ref<SceneObject> _spaceCell;
    Ref<SceneObject> _emptyCell;
};

}  // namespace zemlin
