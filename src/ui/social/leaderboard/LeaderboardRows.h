#pragma once

#include <algorithm>
#include <vector>

namespace zemlin::TScrollView {
class ScrollView;
}  // namespace zemlin::TScrollView

namespace zemlin {

/// Where the player's own row stands in a board's rows, or -1 when the board has none.
template <class Cell>
int PlayerRowIndex(const std::vector<Cell>& cells, decltype(Cell::cellType) playerType) {
    const auto player =
        std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.cellType == playerType; });
    return player == cells.end() ? -1 : static_cast<int>(player - cells.begin());
}

/// Scrolls a board so that row `position` starts half a row above the middle of its view. Does nothing while the
/// board has laid out no row yet.
void CentreBoardOnRow(TScrollView::ScrollView& board, int position);

}  // namespace zemlin
