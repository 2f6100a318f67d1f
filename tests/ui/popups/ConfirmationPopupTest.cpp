/*
 * Opens the confirmation popup with different questions, presses its buttons through their
 * handlers, and checks the texts, the layout and what follows: a quit request, a coin payout, an
 * analytics event or a message box. The question is chosen by the static
 * ConfirmationPopup::variant, which each test sets before pushing the screen and which keeps its
 * value after the popup closes. Each test body runs in InFreshProcess with a ShippedPopups of its
 * own. Tests with a table name the row in their failure messages.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "PopupFixture.h"
#include "data/globals/Globals.h"
#include "data/texts/Strings.h"
#include "engine/app/Frame.h"
#include "engine/platform/Launcher.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widgets.h"
#include "save/facades/InventorySave.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/characters/RatingPopup.h"

namespace zemlin {
namespace {

// Picks out the events of this one name, in the order Take() returned them, so that other events
// sent while the popup opens or closes do not upset the callers' counts.
std::vector<Sent> PrivacyEvents(FlurryCalls& calls) {
    std::vector<Sent> privacy;
    for (const Sent& sent : calls.Take()) {
        if (sent.name == "POPUP Screen PrivacyPolicyPopup") {
            privacy.push_back(sent);
        }
    }
    return privacy;
}

// The texts as the English table has them.
TEST(ConfirmationPopup, ShowsTheTextsOfTheVariantSetLast) {
    const struct {
        ConfirmationPopupVariant variant;
        const char* title;
        const char* green;
        const char* red;
    } cases[] = {
        {ConfirmationPopupVariant::QuitApplication, "Leaving already?", "Stay", "Quit"},
        {ConfirmationPopupVariant::CancelRun, "Leave the Run?", "Stay", "Leave"},
        {ConfirmationPopupVariant::LanguageSelection, "Change Language", "OK", "Cancel"},
    };
    InFreshProcess([&] {
        ShippedPopups ui;
        // All rows share one ShippedPopups, so from the second row on the popup has already been
        // shown with another variant. Texts filled in on the first opening alone would fail here.
        for (const auto& [variant, title, green, red] : cases) {
            ConfirmationPopup::variant = variant;
            ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP);
            EXPECT_EQ(ui.Text(UIScreens::CONFIRMATION_POPUP, "Title"), title) << EnumName(variant);
            EXPECT_EQ(ui.Text(UIScreens::CONFIRMATION_POPUP, "Green/Face/Label"), green) << EnumName(variant);
            EXPECT_EQ(ui.Text(UIScreens::CONFIRMATION_POPUP, "Red/Face/Label"), red) << EnumName(variant);
            Navigation::ClosePopup();
        }
    });
}

// Every question keeps its way out in one place, left, and the answer that carries it out right, whichever colour
// each takes: in the language question green switches and red cancels.
TEST(ConfirmationPopup, PutsTheAnswerThatOnlyClosesOnTheLeftInEveryQuestion) {
    const struct {
        ConfirmationPopupVariant variant;
        const char* closing;
        const char* carryingOut;
    } cases[] = {
        {ConfirmationPopupVariant::QuitApplication, "Green", "Red"},
        {ConfirmationPopupVariant::CancelRun, "Green", "Red"},
        {ConfirmationPopupVariant::ContactSupport, "Green", "Red"},
        {ConfirmationPopupVariant::OpenPrivacyPolicy, "Green", "Red"},
        {ConfirmationPopupVariant::LanguageSelection, "Red", "Green"},
        {ConfirmationPopupVariant::OpenPrivacyPolicy, "Green", "Red"},
    };
    InFreshProcess([&] {
        ShippedPopups ui;
        // The language question puts this locale's own name in its description, so it is set
        // before that row opens.
        ConfirmationPopup::requestedLocale = LocalizationManager::Locale("de", "DE", {}, std::string("Deutsch"));
        for (const auto& [variant, closing, carryingOut] : cases) {
            ConfirmationPopup::variant = variant;
            ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP);
            const Transform& body = *ui.Cached(UIScreens::CONFIRMATION_POPUP)->Node().Find("BGFill");
            const Bounds left = Widgets::Measure(*body.Find(closing), body);
            const Bounds right = Widgets::Measure(*body.Find(carryingOut), body);
            // Compares the facing edges, not the centres, so buttons that overlap or even touch
            // fail.
            EXPECT_LT(left.Max().x, right.Min().x) << EnumName(variant);
            // Both bounds are in the body's own space, where x = 0 counts as the middle. Centres
            // at -70 and 70, for instance, differ by 0 once the right one is negated, while -70
            // and 71 differ by 1 and fail.
            EXPECT_NEAR(left.centre.x, -right.centre.x, 0.5) << EnumName(variant) << ": the pair stands off the middle";
            EXPECT_NEAR(left.centre.y, right.centre.y, 0.5) << EnumName(variant);
            Navigation::ClosePopup();
        }
    });
}

TEST(ConfirmationPopup, NamesThePickedLanguageInItsOwnWordsAndColour) {
    InFreshProcess([] {
        ShippedPopups ui;
        ConfirmationPopup::requestedLocale = LocalizationManager::Locale("de", "DE", {}, std::string("Deutsch"));
        ConfirmationPopup::variant = ConfirmationPopupVariant::LanguageSelection;
        ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP);
        const std::string description = ui.Text(UIScreens::CONFIRMATION_POPUP, "Description");
        // The name is searched for together with its opening and closing tags as one run, so a
        // missing or different colour fails, while the wording around it may change freely.
        EXPECT_NE(description.find("[c][1B3F8F]Deutsch[-][/c]"), std::string::npos) << description;
    });
}

TEST(ConfirmationPopup, LogsAndClosesAnUndefinedVariantButNotAnUnsetOne) {
    const struct {
        // A plain number, cast to the enum below. 0 stands for a variant not set yet: the popup
        // stays and logs nothing. With 77 the push alone must end with the popup closed and one
        // message logged.
        int variant;
        bool staysOpen;
        bool logged;
    } cases[] = {{0, true, false}, {77, false, true}};
    for (const auto& [variant, staysOpen, logged] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            // Created before the push, because the message is expected while the popup opens. Each
            // row has its own console, so one row's messages cannot count for the next.
            CapturedConsole console;
            ConfirmationPopup::variant = static_cast<ConfirmationPopupVariant>(variant);
            ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP);
            EXPECT_EQ(ui.Shows(UIScreens::CONFIRMATION_POPUP), staysOpen) << variant;
            EXPECT_EQ(console.CountOf("undefined confirmation popup variant"), logged ? 1 : 0) << variant;
        });
    }
}

// The back key goes straight to the controller: only the green "no" counts as a cancel of the privacy page.
TEST(ConfirmationPopup, SendsThePrivacyCancelOnlyForTheGreenButtonNotTheBackKey) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        ConfirmationPopup::variant = ConfirmationPopupVariant::OpenPrivacyPolicy;
        ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP)->BackButtonPressed();
        EXPECT_FALSE(ui.Shows(UIScreens::CONFIRMATION_POPUP));
        EXPECT_TRUE(PrivacyEvents(calls).empty());

        // The variant is not set again: the static still holds the privacy question from the first
        // push.
        ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP)->GreenClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::CONFIRMATION_POPUP));
        const std::vector<Sent> sent = PrivacyEvents(calls);
        // Stops the test here when the count is wrong, since the next line reads the first
        // element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].parameters, R"({"Result":"Cancel"})");
    });
}

// Where nothing on the phone takes a link, the page that the player asked for is not lost without a word: the phone's
// message box says so, in the player's language, and gives the address.
TEST(ConfirmationPopup, TellsTheAddressOfAPageThatNoBrowserCouldOpen) {
    const struct {
        const char* name;
        // A plain function pointer suffices because the lambdas below capture nothing; they get
        // the popups as an argument.
        void (*ask)(ShippedPopups& ui);
        std::string (*url)();  ///< Read once the phone is set up.
    } cases[] = {
        {"privacy policy",
         [](ShippedPopups& ui) {
             ConfirmationPopup::variant = ConfirmationPopupVariant::OpenPrivacyPolicy;
             ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP)->RedClicked();
         },
         &Globals::GetPrivacyPolicyUrl},
        {"rating", [](ShippedPopups& ui) { ui.Push<RatingPopup>(UIScreens::RATING_POPUP)->OkClicked(); },
         &Globals::RatingURL},
    };
    for (const auto& [name, ask, url] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            // Reports failure for every link, as a phone with no browser would. It must be in
            // place before ask() presses the button.
            Launcher::SetLinkOpener([](const std::string& /*url*/) { return false; });
            // Taken by reference because SetLanguage gets the entry's address; with a copy that
            // would be the address of a loop variable.
            for (const Strings::StringsLanguage& language : Strings::languages()) {
                if (language.resourcesPath.ends_with("/de_locale")) {
                    Strings::SetLanguage(&language);
                }
            }
            ask(ui);
            ui.scene.Step(2);
            const Ref<SceneObject> box = Scene::Find("MessageBox");
            ASSERT_TRUE(box) << name;
            std::vector<std::string> texts;
            // Gathers every label in the box, so the checks below do not depend on which one holds
            // the title or the message.
            for (const Ref<Label>& label : box->GetAll<Label>(Reach::Subtree)) {
                texts.push_back(label->Text());
            }
            EXPECT_THAT(texts, testing::Contains(Format(Strings::Get("LINK_NOT_OPENED_MESSAGE"), url()))) << name;
            // The check above builds its expected text from the current language, so it would also
            // pass if the switch to German had not happened. This fixed German text catches that.
            EXPECT_THAT(texts, testing::Contains("Kein Browser")) << name;
        });
    }
}

TEST(ConfirmationPopup, QuitsOneFrameLaterWithoutAnnouncingTheLastPopupClosed) {
    InFreshProcess([] {
        ShippedPopups ui;
        // Recording starts before the popup opens, so an announcement made during the click would
        // be counted.
        const auto lastClosed = ui.scene.Record(UIScreenEvents::OnLastPopupClosed);
        ConfirmationPopup::variant = ConfirmationPopupVariant::QuitApplication;
        ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP)->RedClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::CONFIRMATION_POPUP));
        EXPECT_EQ(lastClosed.Count(), 0);
        // Checked before any frame has run: the click itself must not request the quit, which has
        // to be there after the two frames below.
        EXPECT_FALSE(Frame::IsQuitRequested());
        ui.scene.Step(2);
        EXPECT_TRUE(Frame::IsQuitRequested());
    });
}

TEST(ConfirmationPopup, CancellingARunPaysItsUnpaidCoinsFirst) {
    InFreshProcess([] {
        ShippedPopups ui;
        // Read as a baseline, so the test holds whatever amount the save starts with: from 50
        // coins, the click must lead to 170.
        const int before = InventorySave::coins();
        InventorySave::SetUnrewardedCoins(120);
        ConfirmationPopup::variant = ConfirmationPopupVariant::CancelRun;
        ui.Push<ConfirmationPopup>(UIScreens::CONFIRMATION_POPUP)->RedClicked();
        EXPECT_EQ(InventorySave::coins(), before + 120);
        // The pending amount must be used up as well as paid; if it stayed at 120, the same coins
        // would still count as owed.
        EXPECT_EQ(InventorySave::unrewardedCoins(), 0);
        EXPECT_FALSE(ui.Shows(UIScreens::CONFIRMATION_POPUP));
    });
}

}  // namespace
}  // namespace zemlin
