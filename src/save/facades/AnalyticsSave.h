/*
 * Gives typed access to the reporting and test fields of the active save game, all of them in the
 * cloud record. The class has no state of its own and looks the record up at every call, so a
 * setter followed by its getter reads the new value only while the same save game stays active.
 * Apart from one map, values are returned as copies.
 */
#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"

namespace zemlin {

/// Outside analytics, daily reports and A/B tests.
class AnalyticsSave : DataManager {
public:
    // Nothing here sends a report or checks this flag; the caller must test it first and set it
    // afterwards.
    static bool hasLoggedStaticData() { return cloud().hasLoggedStaticData; }
    static void SetHasLoggedStaticData(bool value) { cloud().hasLoggedStaticData = value; }

    static float analyticsSamplingKey() { return cloud().analyticsSamplingKey; }
    static void SetAnalyticsSamplingKey(float value) { cloud().analyticsSamplingKey = value; }

    static DateTime lastLoggedDailyData() { return cloud().lastLoggedDailyData; }
    static void SetLastLoggedDailyData(DateTime value) { cloud().lastLoggedDailyData = value; }

    static DateTime abTestLastDailyEventsReportDate() { return cloud().abTestLastDailyEventsReportDate; }
    static void SetAbTestLastDailyEventsReportDate(DateTime value) { cloud().abTestLastDailyEventsReportDate = value; }

    static std::string abTestPlayerSeed() { return cloud().abTestPlayerSeed; }
    static void SetAbTestPlayerSeed(std::string value) { cloud().abTestPlayerSeed = std::move(value); }

    static std::string abTestTagData() { return cloud().abTestTagData; }
    static void SetAbTestTagData(std::string value) { cloud().abTestTagData = std::move(value); }

    static std::string flurryUserId() { return cloud().flurryUserId; }
    static void SetFlurryUserId(std::string value) { cloud().flurryUserId = std::move(value); }

    // The record's field has a longer name, quexAnalyticsUserId.
    static std::string quexUserId() { return cloud().quexAnalyticsUserId; }
    static void SetQuexUserId(std::string value) { cloud().quexAnalyticsUserId = std::move(value); }

    static bool hasLoggedGameCenterLogin() { return cloud().hasLoggedGameCenterLogin; }
    static void SetHasLoggedGameCenterLogin(bool value) { cloud().hasLoggedGameCenterLogin = value; }

    static bool hasLoggedFacebookLogin() { return cloud().hasLoggedFacebookLogin; }
    static void SetHasLoggedFacebookLogin(bool value) { cloud().hasLoggedFacebookLogin = value; }

    // Holds a number for each key, not a flag, and is returned by reference, so edits reach the
    // record without the setter.
    static OrderedMap<std::string, int>& hasLoggedFlurryDailyEventSocial() {
        return cloud().hasLoggedFlurryDailyEventSocial;
    }
    static void SetHasLoggedFlurryDailyEventSocial(OrderedMap<std::string, int> value) {
        cloud().hasLoggedFlurryDailyEventSocial = std::move(value);
    }
};

}  // namespace zemlin
