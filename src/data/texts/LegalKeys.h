/*
 * Gives each legal text's key as a compile-time constant and gathers the same constants in one
 * array, so that code can name a single key or walk through them all.
 */
#pragma once

#include <string_view>

namespace zemlin {

/// The key of every legal text, for `Strings::GetLegal`. `ConsentDetails` marks its link with {0} and {1}.
struct LegalKeys {
    // Each constant's text equals its own name. `LegalLanguage` looks keys up by exact match, so a
    // key spelled differently from the stored term yields an empty text.
    static constexpr char AgeRestrictionTitle[] = "AgeRestrictionTitle";
    static constexpr char AgeRestrictionOk[] = "AgeRestrictionOk";
    static constexpr char ConsentAffirmation[] = "ConsentAffirmation";
    static constexpr char ConsentDetails[] = "ConsentDetails";
    static constexpr char ConsentAcceptChecked[] = "ConsentAcceptChecked";
    static constexpr char ConsentAcceptUnchecked[] = "ConsentAcceptUnchecked";
    static constexpr char ConsentOK[] = "ConsentOK";
    static constexpr char WithdrawConsentTitle[] = "WithdrawConsentTitle";
    static constexpr char WithdrawConsentBody[] = "WithdrawConsentBody";
    static constexpr char WithdrawConsentRequirement[] = "WithdrawConsentRequirement";
    static constexpr char WithdrawConsentVerification[] = "WithdrawConsentVerification";
    static constexpr char WithdrawConsentYes[] = "WithdrawConsentYes";
    static constexpr char WithdrawConsentNo[] = "WithdrawConsentNo";

    // Written by hand in the order of the declarations: a constant added above is not part of the
    // array until it is listed here too.
    static constexpr std::string_view entries[] = {
        AgeRestrictionTitle,
        AgeRestrictionOk,
        ConsentAffirmation,
        ConsentDetails,
        ConsentAcceptChecked,
        ConsentAcceptUnchecked,
        ConsentOK,
        WithdrawConsentTitle,
        WithdrawConsentBody,
        WithdrawConsentRequirement,
        WithdrawConsentVerification,
        WithdrawConsentYes,
        WithdrawConsentNo,
    };
};

}  // namespace zemlin
