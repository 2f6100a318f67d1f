/*
 * Scrolls a leaderboard's list to a given row and compares the saved high score with a friend's
 * score.
 */
#include "ui/social/leaderboard/LeaderboardRows.h"

#include "engine/widgets/Panel.h"
#include "save/facades/PlayerSave.h"
#include "social/friends/Friend.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"

namespace zemlin {

void CentreBoardOnRow(TScrollView::ScrollView& board, int position, int playerRow) {
    const Shared<TScrollView::Container> first = board.GetFirstVisibleContainerOnScreen();
    if (!first) {
        return;
    }
    const Ref<Panel> panel = board.rootPanel();
    const float viewHeight = panel ? panel->FinalClip().height : 0;
    // With a view 600 high and a first visible row 100 high, the offset is 300 - 50 = 250.
    board.SetSelection(position, TScrollView::ContainerPivot::Top, viewHeight / 2 - first->height / 2);
    board.StopOnCellEdge(playerRow);
}

bool HighScoreReaches(const Friend& other) {
    // A tie counts as reached, so PlacePlayerAmongFriends puts the player before a friend with the
    // same score.
    return PlayerSave::highScore() >= other.score;
}

}  // namespace zemlin
