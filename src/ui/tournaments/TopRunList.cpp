/*
 * Flattens a tournament into rows of headers, spacers, placeholders and participants, and binds
 * those rows into scroll view cells. Build merges the player's own row into the rank their score
 * reaches, and its result is handed to the adapter. The adapter picks a prefab by row type when it
 * has no container to reuse, then fills the cell's script from the row. Binding also writes the
 * cell back into the row, which lets a screen redraw or animate a cell by way of its row.
 */
#include "ui/tournaments/TopRunList.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/client/Player.h"
#include "social/SocialManager.h"
#include "ui/lists/Container.h"
#include "ui/tournaments/RankHeader.h"
#include "ui/tournaments/TopRunEmptyCell.h"
#include "ui/tournaments/TopRunPlayerCell.h"

namespace zemlin {
namespace {

/// Placeholder ranks while no tournament is known.
constexpr int OFFLINE_RANKS = 4;

/// The player's own row: a friend of theirs, with their profile when they are logged in.
Shared<IPlayer> GetMyPlayerProfile(const IManager& manager, bool hasScore) {
    auto own = MakeShared<TopRun::Player>(std::string());
    // Build passes hasScore only for a score of at least 1, so an unscored player's row shows 0
    // whatever the manager holds.
    own->SetScore(hasScore ? manager.score() : 0);
    own->SetIsFriend(true);
    const Ref<SocialManager> social = SocialManager::instance();
    if (social && social->facebookState() == SocialManager::FacebookState::LoggedIn) {
        // The logged-in state does not promise a loaded profile, so the pointer is tested as well;
        // without it the row stays a plain friend row.
        if (const Shared<FacebookProfile>& profile = social->facebookProfile()) {
            own->SetFacebookProfile(*profile);
        }
    }
    return own;
}

/// Adds rows in order, counting stripes from each header.
struct Rows {
    std::vector<TopRunCell> list;
    // Participant rows since the last header. Even counts are dark, so three players under one
    // header come out dark, light, dark.
    int stripe = 0;

    void Header(int rank, int bestScore) {
        list.push_back({.cellType = TopRunCellType::HEADER, .rank = rank, .bestScore = bestScore});
        stripe = 0;
    }
    void Space() { list.push_back({.cellType = TopRunCellType::SPACE_CELL}); }
    void Empty(int rank) { list.push_back({.cellType = TopRunCellType::EMPTY_CELL, .rank = rank}); }
    // `own` ends up as isLocalUser, the mark GetMyIndexInTheList searches for.
    void Player(const Shared<IPlayer>& player, int rank, bool own) {
        list.push_back({.cellType = TopRunCellType::PLAYER,
                        .rank = rank,
                        .player = player,
                        .useDarkColour = stripe % 2 == 0,
                        .isLocalUser = own});
        ++stripe;
    }
};

}  // namespace

// Walks zero-based ranks and stores them one-based in the rows. A null manager is treated like a
// missing tournament.
std::vector<TopRunCell> TopRunList::Build(TopRunStates state, const IManager* manager) {
    Rows rows;
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    // Maintenance is tested first, so it gives an empty list even when a tournament is present.
    if (state == TopRunStates::OfflineMaintenance) {
        return {};
    }
    // Either condition is enough: the Offline state hides an existing tournament, and a missing
    // tournament gives placeholders in the other states. Below this block `manager` cannot be
    // null, because the tournament came from it.
    if (state == TopRunStates::Offline || !tournament) {
        for (int rank = 1; rank <= OFFLINE_RANKS; ++rank) {
            if (rank > 1) {
                rows.Space();
            }
            // Four ranks give 11 rows: four headers, four placeholders and three spacers between
            // them. The best score is passed as -1 since there is none.
            rows.Header(rank, -1);
            rows.Empty(rank);
        }
        return rows.list;
    }
    const bool scored = manager->score() >= 1;
    const int ownRank = scored ? tournament->GetRankForScore(manager->score()) : NO_MEDAL_RANK_THRESHOLD;
    const Shared<IPlayer> own = GetMyPlayerProfile(*manager, scored);
    // An unscored player has no place among the ranks: their row comes after all of them.
    bool ownToPlace = scored;
    bool firstHeader = true;
    for (int k = 0; k < tournament->rankCount(); ++k) {
        const std::vector<Shared<IPlayer>> players = tournament->GetPlayersForRank(k);
        // Empty ranks from index 4 on are dropped for a player who holds a medal rank. An unscored
        // player, or one ranked 4 or lower, still gets the header at index 4, as their own row
        // belongs below it.
        if (k >= NO_MEDAL_RANK_THRESHOLD && players.empty() && scored && ownRank < NO_MEDAL_RANK_THRESHOLD) {
            continue;
        }
        // Indexes 0 to 4 get headers. Participants of later ranks are added without one, and the
        // stripes keep counting.
        const bool header = k <= NO_MEDAL_RANK_THRESHOLD;
        if (header) {
            if (!firstHeader) {
                rows.Space();
            }
            firstHeader = false;
            rows.Header(k + 1, tournament->GetBestScoreForRank(k));
        }
        const bool ownHere = ownToPlace && ownRank == k;
        if (players.empty()) {
            if (ownHere) {
                rows.Player(own, k + 1, true);
                ownToPlace = false;
            } else if (header && (k != NO_MEDAL_RANK_THRESHOLD || scored)) {
                // At index 4 an unscored player sees no placeholder, because their own row is
                // appended after the loop.
                rows.Empty(k + 1);
            }
            continue;
        }
        // The own row goes in front of the first participant it equals or beats, which relies on
        // the scores coming in descending order. With 700, 500 and 300 in the rank, an own score
        // of 500 lands second.
        for (const Shared<IPlayer>& player : players) {
            // A tie puts the player above the other participant.
            if (ownToPlace && ownRank == k && own->score() >= player->score()) {
                rows.Player(own, k + 1, true);
                ownToPlace = false;
            }
            rows.Player(player, k + 1, false);
        }
        // Still unplaced here means that everybody in this rank scored higher, so the own row
        // closes the rank.
        if (ownToPlace && ownRank == k) {
            rows.Player(own, k + 1, true);
            ownToPlace = false;
        }
    }
    if (!scored) {
        rows.Player(own, NO_MEDAL_RANK_THRESHOLD + 1, true);
    }
    return rows.list;
}

int TopRunList::GetMyIndexInTheList(const std::vector<TopRunCell>& rows) {
    // The size is cast before subtracting, so an empty list starts at -1 and skips the loop.
    for (int at = static_cast<int>(rows.size()) - 1; at >= 0; --at) {
        if (rows[at].cellType == TopRunCellType::PLAYER && rows[at].isLocalUser) {
            return at;
        }
    }
    return -1;
}

TopRunListAdapter::TopRunListAdapter(std::vector<TopRunCell> rows, Ref<SceneObject> playerPrefab,
                                     Ref<SceneObject> rankHeaderPrefab, Ref<SceneObject> spaceCell,
                                     Ref<SceneObject> emptyCell)
    : ListAdapter(std::move(rows)),
      _playerPrefab(std::move(playerPrefab)),
      _rankHeaderPrefab(std::move(rankHeaderPrefab)),
      _spaceCell(std::move(spaceCell)),
      _emptyCell(std::move(emptyCell)) {}

// The new rows carry no cell or update callback from the old ones; they get them when GetContainer
// binds them again. The rows must be in place before the notification.
void TopRunListAdapter::SetNewDataList(std::vector<TopRunCell> rows) {
    dataList() = std::move(rows);
    NotifyDataSetChanged(0);
}

// GetContainer refills a container it is handed without checking which prefab it came from, so
// each prefab needs its own number here.
int TopRunListAdapter::GetModelType(int index) const {
    switch (GetDataItem(index).cellType) {
        case TopRunCellType::SPACE_CELL:
            return 2;
        case TopRunCellType::HEADER:
            return 1;
        case TopRunCellType::EMPTY_CELL:
            return 3;
        default:
            return 0;
    }
}

Shared<TScrollView::Container> TopRunListAdapter::GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                               bool isMeasurePass) {
    // Taken by reference, because binding a player row stores its cell and callback in the
    // adapter's own data.
    TopRunCell& row = dataList().at(dataIndex);
    if (!container) {
        TopRunCellReferences references;
        switch (row.cellType) {
            case TopRunCellType::EMPTY_CELL:
                container = MakeShared<TScrollView::Container>(_emptyCell);
                references.topRunEmptyCellScript = container->prefabInstance->GetInChildren<TopRunEmptyCell>();
                break;
            case TopRunCellType::SPACE_CELL:
                container = MakeShared<TScrollView::Container>(_spaceCell);
                break;
            case TopRunCellType::HEADER:
                container = MakeShared<TScrollView::Container>(_rankHeaderPrefab);
                references.rankHeaderScript = container->prefabInstance->GetInChildren<RankHeader>();
                break;
            default:
                container = MakeShared<TScrollView::Container>(_playerPrefab);
                references.topRunPlayerCellScript = container->prefabInstance->GetInChildren<TopRunPlayerCell>();
                break;
        }
        container->prefabInstance->SetActive(true);
        // The scripts are looked up once per container and travel with it, so a reused container
        // needs no new search. A spacer's references stay empty.
        container->controlComponent = references;
    }
    const auto* references = std::any_cast<TopRunCellReferences>(&container->controlComponent);
    // The pointer form of any_cast gives null for a container holding something else, which is
    // then returned unfilled.
    if (!references) {
        return container;
    }
    switch (row.cellType) {
        case TopRunCellType::SPACE_CELL:
            break;
        case TopRunCellType::HEADER:
            if (references->rankHeaderScript) {
                references->rankHeaderScript->InitHeader(row.rank, row.bestScore);
            }
            break;
        case TopRunCellType::PLAYER:
            if (const Ref<TopRunPlayerCell> cell = references->topRunPlayerCellScript) {
                row.topRunPlayerCellScript = cell;
                cell->InitCell(row.player, row.useDarkColour, row.rank, row.isLocalUser);
                // A measure pass fills the cell but leaves the row's update callback as it was.
                if (!isMeasurePass) {
                    row.OnUpdateCell = Callback<>(cell.Get(), &TopRunPlayerCell::Refresh);
                }
            }
            break;
        // The fallback here is the placeholder, while GetModelType and the creation switch fall
        // back to the player. A new row type therefore needs its own case in all three.
        default:
            if (references->topRunEmptyCellScript) {
                references->topRunEmptyCellScript->InitCell(row.rank);
            }
            break;
    }
    return container;
}

}  // namespace zemlin
