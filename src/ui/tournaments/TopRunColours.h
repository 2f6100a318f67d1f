/*
 * Maps a tournament rank to its colours, so that headers and cells of the same rank match.
 * RankColours turns the rank into an index into one constant table and returns a reference to the
 * entry, which stays valid for the whole run.
 */
#pragma once

#include "data/colors/GlobalColors.h"

namespace zemlin {

/// The colours of one rank group of the tournament lists: ranks 1 to 4 have one each, and every later rank shares
/// the fifth.
struct TopRunRankColours {
    Color32 headerBackground;
    // RankHeader gives this to all its labels, not just the title.
    Color32 headerTitle;
    Color32 titleShadow;
    // Also the background of an empty cell.
    Color32 darkStripe;
    Color32 lightStripe;
};

// Filled by position, so each entry must list its colours in the order of the fields above.
// RankColours relies on there being five entries, with rank 1 first and the shared group last.
inline constexpr TopRunRankColours TOPRUN_RANK_COLOURS[] = {
    {GlobalColors::TOPRUN_RANK_HEADER_00_BACKGROUND_COLOUR, GlobalColors::TOPRUN_RANK_HEADER_00_TITLE_COLOUR,
     GlobalColors::TOPRUN_RANK_HEADER_00_TITLE_SHADOW_COLOUR, GlobalColors::TOPRUN_PLAYER_BACKGOURD_00_DARK_COLOUR,
     GlobalColors::TOPRUN_PLAYER_BACKGOURD_00_LIGHT_COLOUR},
    {GlobalColors::TOPRUN_RANK_HEADER_10_BACKGROUND_COLOUR, GlobalColors::TOPRUN_RANK_HEADER_10_TITLE_COLOUR,
     GlobalColors::TOPRUN_RANK_HEADER_10_TITLE_SHADOW_COLOUR, GlobalColors::TOPRUN_PLAYER_BACKGOURD_10_DARK_COLOUR,
     GlobalColors::TOPRUN_PLAYER_BACKGOURD_10_LIGHT_COLOUR},
    {GlobalColors::TOPRUN_RANK_HEADER_20_BACKGROUND_COLOUR, GlobalColors::TOPRUN_RANK_HEADER_20_TITLE_COLOUR,
     GlobalColors::TOPRUN_RANK_HEADER_20_TITLE_SHADOW_COLOUR, GlobalColors::TOPRUN_PLAYER_BACKGOURD_20_DARK_COLOUR,
     GlobalColors::TOPRUN_PLAYER_BACKGOURD_20_LIGHT_COLOUR},
    {GlobalColors::TOPRUN_RANK_HEADER_30_BACKGROUND_COLOUR, GlobalColors::TOPRUN_RANK_HEADER_30_TITLE_COLOUR,
     GlobalColors::TOPRUN_RANK_HEADER_30_TITLE_SHADOW_COLOUR, GlobalColors::TOPRUN_PLAYER_BACKGOURD_30_DARK_COLOUR,
     GlobalColors::TOPRUN_PLAYER_BACKGOURD_30_LIGHT_COLOUR},
    {GlobalColors::TOPRUN_RANK_HEADER_40_BACKGROUND_COLOUR, GlobalColors::TOPRUN_RANK_HEADER_40_TITLE_COLOUR,
     GlobalColors::TOPRUN_RANK_HEADER_40_TITLE_SHADOW_COLOUR, GlobalColors::TOPRUN_PLAYER_BACKGOURD_40_DARK_COLOUR,
     GlobalColors::TOPRUN_PLAYER_BACKGOURD_40_LIGHT_COLOUR},
};

/// By one-based rank: ranks outside 1 to 4 take the fifth group.
inline const TopRunRankColours& RankColours(int rank) {
    // Rank 1 gives index 0 and rank 4 index 3; ranks 5, 0 and -1 all give index 4, so no rank
    // reads outside the table.
    return TOPRUN_RANK_COLOURS[rank >= 1 && rank <= 4 ? rank - 1 : 4];
}

}  // namespace zemlin
