/*
 * Reads and writes the tutorial, popup and session fields of two records, cloud() and local(),
 * through static functions that hold nothing themselves. Most values sit in the cloud record; the
 * runs since the last guideline and the date of the cloud save introduction sit in the local one.
 * The setters assign plainly: they check no range and raise no event. A popup's "shown" and
 * "should show" flags are separate fields, and neither setter touches the other. The two sticker
 * questions are answered from four of the "shown" flags.
 */
#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"

namespace zemlin {

/// The tutorial, first-time popups and session counts.
class OnboardingSave : DataManager {
public:
    static bool allowSellHeadstartDuringRun() { return cloud().allowSellHeadstartDuringRun; }
    static void SetAllowSellHeadstartDuringRun(bool value) { cloud().allowSellHeadstartDuringRun = value; }

    static bool allowSellScoreboosterDuringRun() { return cloud().allowSellScoreboosterDuringRun; }
    static void SetAllowSellScoreboosterDuringRun(bool value) { cloud().allowSellScoreboosterDuringRun = value; }

    static bool hasCollectedFromFriends() { return cloud().hasCollectedFromFriends; }
    static void SetHasCollectedFromFriends(bool value) { cloud().hasCollectedFromFriends = value; }

    static bool hasShownCollectPopup() { return cloud().hasShownCollectPopup; }
    static void SetHasShownCollectPopup(bool value) { cloud().hasShownCollectPopup = value; }

    static bool hasShownFacebookPopup() { return cloud().hasShownFacebookPopup; }
    static void SetHasShownFacebookPopup(bool value) { cloud().hasShownFacebookPopup = value; }

    static bool hasShownHoverboardPopup() { return cloud().hasShownHoverboardPopup; }
    static void SetHasShownHoverboardPopup(bool value) { cloud().hasShownHoverboardPopup = value; }

    static bool hasShownMissionIntroPopup() { return cloud().hasShownMissionIntroPopup; }
    static void SetHasShownMissionIntroPopup(bool value) { cloud().hasShownMissionIntroPopup = value; }

    static bool hasShownEndGameMissionPopup() { return cloud().hasShownEndGameMissionPopup; }
    static void SetHasShownEndGameMissionPopup(bool value) { cloud().hasShownEndGameMissionPopup = value; }

    static bool isTutorialCompleted() { return cloud().isTutorialCompleted; }
    static void SetIsTutorialCompleted(bool value) { cloud().isTutorialCompleted = value; }

    // Nothing here counts the runs up or back to 0; the caller stores each new total.
    static int numberOfRunsSinceLastGuideline() { return local().numberOfRunsSinceLastGuideline; }
    static void SetNumberOfRunsSinceLastGuideline(int value) { local().numberOfRunsSinceLastGuideline = value; }

    // The setter replaces the count and does not add to it: going from 4 to 5 takes
    // SetCurrentSessionCount(currentSessionCount() + 1).
    static int currentSessionCount() { return cloud().currentSessionCount; }
    static void SetCurrentSessionCount(int value) { cloud().currentSessionCount = value; }

    // A bare int without bounds, so the caller must keep to steps that the tutorial has.
    static int currentHoverboardTutorialStep() { return cloud().currentHoverboardTutorialStep; }
    static void SetCurrentHoverboardTutorialStep(int value) { cloud().currentHoverboardTutorialStep = value; }

    static int numberOfHoverboardsUsed() { return cloud().numberOfHoverboardsUsed; }
    static void SetNumberOfHoverboardsUsed(int value) { cloud().numberOfHoverboardsUsed = value; }

    // The record calls this field firstNotInTutorialRunSession, so a search for the accessor's
    // name does not lead to it.
    static int firstNonTutorialRunSession() { return cloud().firstNotInTutorialRunSession; }
    static void SetFirstNonTutorialRunSession(int value) { cloud().firstNotInTutorialRunSession = value; }

    // Independent of hasShownCollectPopup(): both can be true at once, and showing the popup has
    // to be recorded in the other flag by a call of its own.
    static bool shouldShowCollectPopup() { return cloud().shouldShowCollectPopup; }
    static void SetShouldShowCollectPopup(bool value) { cloud().shouldShowCollectPopup = value; }

    static bool shouldShowFacebookPopup() { return cloud().shouldShowFacebookPopup; }
    static void SetShouldShowFacebookPopup(bool value) { cloud().shouldShowFacebookPopup = value; }

    static bool shouldShowHoverboardPopup() { return cloud().shouldShowHoverboardPopup; }
    static void SetShouldShowHoverboardPopup(bool value) { cloud().shouldShowHoverboardPopup = value; }

    static bool shouldShowMissionIntroPopup() { return cloud().shouldShowMissionIntroductionPopup; }
    static void SetShouldShowMissionIntroPopup(bool value) { cloud().shouldShowMissionIntroductionPopup = value; }

    static bool shouldShowEndGameMissionPopup() { return cloud().shouldShowEndGameMissionPopup; }
    static void SetShouldShowEndGameMissionPopup(bool value) { cloud().shouldShowEndGameMissionPopup = value; }

    // A number where the other popups have a flag, so a later version can be told from the one
    // last shown.
    static int lastShownTopRunIntroPopupVersionNumber() { return cloud().lastShownTopRunIntroPopupVersionNumber; }
    static void SetLastShownTopRunIntroPopupVersionNumber(int value) {
        cloud().lastShownTopRunIntroPopupVersionNumber = value;
    }

    // Not in the cloud record, so replacing that record leaves this date as it is.
    static DateTime lastShownCloudSaveIntroduction() { return local().lastShownCloudSaveIntroduction; }
    static void SetLastShownCloudSaveIntroduction(DateTime value) { local().lastShownCloudSaveIntroduction = value; }

    // Shares its answer with the hoverboard question below; a change to HasShownAnIntroduction()
    // moves both.
    static bool ShouldShowStickersForCharacterThemes() { return HasShownAnIntroduction(); }
    static bool ShouldShowStickersForHoverboards() { return HasShownAnIntroduction(); }

private:
    // One true flag of the four is enough. With only hasShownFacebookPopup() true the result is
    // true; with only hasShownEndGameMissionPopup() true it is false, because that flag is not
    // consulted.
    static bool HasShownAnIntroduction() {
        return hasShownHoverboardPopup() || hasShownCollectPopup() || hasShownFacebookPopup() ||
               hasShownMissionIntroPopup();
    }
};

}  // namespace zemlin
