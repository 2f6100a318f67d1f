#include "ads/InterstitialStats.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void InterstitialStats::Describe(TypeBuilder<InterstitialStats>& type) {
    type.Field("seenThisHour", &InterstitialStats::seenThisHour)
        .Field("currentHour", &InterstitialStats::currentHour)
        .Field("seenThisDay", &InterstitialStats::seenThisDay)
        .Field("currentDay", &InterstitialStats::currentDay)
        .Field("hasSeenFirstInterstitial", &InterstitialStats::hasSeenFirstInterstitial)
        .Field("listVersionForID", &InterstitialStats::listVersionForID);
}

}  // namespace zemlin
