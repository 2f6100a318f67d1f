/*
 * Fills a rank's header band and colours the empty cells of the same list, both through
 * RankColours. InitHeader passes on to SetTextAndColors, which picks the texts by rank and then
 * calls SetColors for the band and labels. It sets visibility as well as text, so a header can be
 * reused for another rank.
 */
#include "ui/tournaments/RankHeader.h"

#include <fmt/core.h>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/IfSet.h"
#include "ui/tournaments/TopRunColours.h"
#include "ui/tournaments/TopRunEmptyCell.h"

namespace zemlin {

ENGINE_REGISTER(RankHeader);
ENGINE_REGISTER(TopRunEmptyCell);

void RankHeader::Describe(TypeBuilder<RankHeader>& type) {
    type.Base<Component>()
        .Field("_title", &RankHeader::_title)
        .Field("_best", &RankHeader::_best)
        .Field("_rankMedal", &RankHeader::_rankMedal)
        .Field("_background", &RankHeader::_background)
        .Field("_backgroundCorners", &RankHeader::_backgroundCorners);
}

void RankHeader::InitHeader(int rank, int bestScore) {
    SetTextAndColors(rank, bestScore);
}

// Also open to callers, but the next InitHeader with a rank from 1 to 10 replaces these colours.
// The shadow applies to the title alone.
void RankHeader::SetColors(Color titleColour, Color shadowColour, Color backgroundColour) {
    for (const Ref<Sprite>& sprite : {_background, _backgroundCorners}) {
        if (sprite) {
            sprite->SetColor(backgroundColour);
        }
    }
    for (const Ref<Label>& label : {_title, _best, _rankMedal}) {
        if (label) {
            label->SetColor(titleColour);
        }
    }
    if (_title) {
        _title->SetEffectColor(shadowColour);
    }
}

void RankHeader::SetTextAndColors(int rank, int bestScore) {
    // Shown again first, because an earlier fill with a rank from 5 to 10 has hidden it.
    SetShown(_title, true);
    if (rank < 1 || rank > 10) {
        SetText(_title, "");
        SetText(_rankMedal, "");
        SetText(_best, "");
    } else {
        const TopRunRankColours& colours = RankColours(rank);
        // Rank 3 reads the text TOPRUN_RANK_3_TITLE. Ranks 5 to 10 have no title and keep only the
        // coloured band and the best score.
        if (rank <= 4) {
            const std::string title = Strings::Get(fmt::format("TOPRUN_RANK_{}_TITLE", rank));
            SetText(_title, title);
            SetText(_rankMedal, title);
        } else {
            SetShown(_title, false);
            SetText(_rankMedal, "");
        }
        SetColors(colours.headerTitle.ToColor(), colours.titleShadow.ToColor(), colours.headerBackground.ToColor());
    }
    // The top rank's best score is the tournament's, which nobody needs told.
    if (rank == 1) {
        SetText(_best, "");
        SetShown(_best, false);
    } else {
        SetShown(_best, true);
        // A best score of 0 is still printed; -1, which TopRunCell uses for unknown, leaves the
        // label empty.
        SetText(_best, bestScore < 0 ? std::string() : Format(Strings::Get("TOPRUN_RANK_BEST"), bestScore));
    }
    SetShown(_rankMedal, false);
}

void TopRunEmptyCell::Describe(TypeBuilder<TopRunEmptyCell>& type) {
    type.Base<Component>().Field("background", &TopRunEmptyCell::background);
}

void TopRunEmptyCell::InitCell(int rank) {
    if (background) {
        // Takes any rank, since RankColours sends those outside 1 to 4 to the fifth group.
        background->SetColor(RankColours(rank).darkStripe.ToColor());
    }
}

}  // namespace zemlin
