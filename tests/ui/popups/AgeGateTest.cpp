/*
 * Drives the age and consent popups through their own click handlers and checks what the player
 * could press and what AgeRestriction holds afterwards. Each test that shows a popup builds its
 * own ShippedPopups inside InFreshProcess, pushes the popup, calls handlers such as
 * MonthArrowUpClicked or CheckboxClicked, then reads the button state through Available. The order
 * matters: a locale or a scene object that a popup depends on is set up before the push, and the
 * scene is stepped between a wheel's move and the check on it.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/LegalTextData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "support/FreshProcess.h"
#include "ui/UIScreens.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/consent/AgeRestrictionPopup.h"
#include "ui/popups/consent/ConsentPopup.h"

namespace zemlin {
namespace {

// Tells whether a button can be pressed by its collider, not by its look. A button missing under
// BGFill counts as unavailable, so an expected false also passes if the name is wrong; the tests
// guard against that by expecting true for the same name elsewhere. The popup must already be in
// the cache, so push it first.
bool Available(const ShippedPopups& ui, const std::string& popup, const std::string& button) {
    const Ref<Transform> found = ui.Cached(popup)->Node().Find("BGFill/" + button);
    return found && found->Owner().Get<BoxCollider>()->Enabled();
}

TEST(AgeRestrictionPopup, ReadsOnlyRealMonthsOfRealYears) {
    const struct {
        int year;
        int month;
        bool valid;
    } cases[] = {{2000, 1, true},
                 {1900, 12, true},
                 {2018, 6, true},
                 {2000, 0, false},
                 {2000, 13, false},
                 {ListContentElement::NO_VALUE, 3, false},
                 {1999, ListContentElement::NO_VALUE, false}};
    for (const auto& [year, month, valid] : cases) {
        EXPECT_EQ(AgeRestrictionPopup::IsValidDateTime(year, month), valid) << year << "-" << month;
    }
    EXPECT_EQ(AgeRestrictionPopup::TryParseDateTime(1987, 4), DateTime(1987, 4, 1));
}

TEST(AgeRestrictionPopup, OffersTwelveMonthsAndTheYearsWithNoAnswerBefore2000) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<AgeRestrictionPopup> popup = ui.Push<AgeRestrictionPopup>(UIScreens::AGE_RESTRICTION_POPUP);
        ASSERT_TRUE(popup);
        // Twelve months plus the "----" entry at index 0, so a month's index equals its number.
        // The size is asserted, not expected, because the indexing below needs it.
        ASSERT_EQ(popup->months().size(), 13u);
        EXPECT_EQ(popup->months()[0]->content, "----");
        EXPECT_EQ(popup->months()[1]->content, "Jan");
        EXPECT_EQ(popup->months()[12]->value, 12);
        // 1900 to 2018 is 119 years, and the "----" entry makes 120. It sits at index 100, so up
        // to 1999 the index is the year minus 1900, and from 2000 on it is one more: 2018 is at
        // 119.
        ASSERT_EQ(popup->years().size(), 120u);
        EXPECT_EQ(popup->years()[0]->value, 1900);
        EXPECT_EQ(popup->years()[99]->value, 1999);
        EXPECT_EQ(popup->years()[100]->content, "----");
        EXPECT_EQ(popup->years()[101]->value, 2000);
        EXPECT_EQ(popup->years()[119]->value, 2018);
    });
}

// The month names come from the legal language, which need not be the game's.
TEST(AgeRestrictionPopup, NamesTheMonthsInTheLegalLanguage) {
    const struct {
        const char* locale;
        const char* february;
        const char* march;
        const char* december;
    } cases[] = {{"en-US", "Feb", "Mar", "Dec"}, {"fr-FR", "Févr.", "Mars", "Déc."}, {"de-AT", "Feb.", "März", "Dez."},
                 {"es-MX", "Feb", "Mar", "Dic"}, {"it-IT", "Feb", "Mar", "Dic"},     {"pt-PT", "Fev", "Mar", "Dez"},
                 {"ja-JP", "Feb", "Mar", "Dec"}};
    for (const auto& [locale, february, march, december] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            // Set before the push, so that the popup fills its wheel in this language.
            LegalTextData::instance()->SetLocale(locale);
            const Ref<AgeRestrictionPopup> popup = ui.Push<AgeRestrictionPopup>(UIScreens::AGE_RESTRICTION_POPUP);
            ASSERT_TRUE(popup);
            ASSERT_EQ(popup->months().size(), 13u) << locale;
            EXPECT_EQ(popup->months()[2]->content, february) << locale;
            EXPECT_EQ(popup->months()[3]->content, march) << locale;
            EXPECT_EQ(popup->months()[12]->content, december) << locale;
        });
    }
}

// The wheels open on "no answer", so OK waits; the back key does nothing to a question that must be answered.
TEST(AgeRestrictionPopup, WaitsForAMonthAndAYearAndRegistersTheFirstOfThatMonth) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<AgeRestrictionPopup> popup = ui.Push<AgeRestrictionPopup>(UIScreens::AGE_RESTRICTION_POPUP);
        ui.scene.Step(5);
        EXPECT_FALSE(Available(ui, UIScreens::AGE_RESTRICTION_POPUP, "Accept"));
        popup->BackButtonPressed();
        EXPECT_TRUE(ui.Shows(UIScreens::AGE_RESTRICTION_POPUP));

        // One step up from "----" at index 0 gives index 1.
        popup->MonthArrowUpClicked();  // January
        ui.scene.Run(std::chrono::seconds(1));
        // The year wheel still stands on "----", so a month alone leaves the button off.
        EXPECT_FALSE(Available(ui, UIScreens::AGE_RESTRICTION_POPUP, "Accept"));
        // One step up from index 100 gives index 101, which is 2000.
        popup->YearArrowUpClicked();  // 2000
        ui.scene.Run(std::chrono::seconds(1));
        ASSERT_TRUE(Available(ui, UIScreens::AGE_RESTRICTION_POPUP, "Accept"));

        popup->AcceptClicked();
        EXPECT_EQ(AgeRestriction::GetUserBirthday(), DateTime(2000, 1, 1));
        EXPECT_FALSE(ui.Shows(UIScreens::AGE_RESTRICTION_POPUP));
    });
}

// The character beside the wheels is drawn by the menus' 3D camera, so it must stand on a layer that the camera sees.
TEST(AgeRestrictionPopup, StandsItsCharacterWhereTheMenuCameraSeesIt) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        ui.scene.Spawn<CharacterModelPreviewFactory>("Prefabs/Managers/CharacterModelPreviewFactory");
        const Ref<Transform> camera = models->Node().Find("Camera3DHolder/Camera3D");
        ASSERT_TRUE(models->TutorialPopupAnchor && camera);
        ui.Push<AgeRestrictionPopup>(UIScreens::AGE_RESTRICTION_POPUP);
        // The character need not be there as soon as the popup is pushed, so the scene runs until
        // the anchor has a child; front() below needs one.
        ASSERT_TRUE(ui.scene.RunUntil([&] { return !models->TutorialPopupAnchor->Node().Children().empty(); }));
        ui.scene.Step(2);
        const SceneObject& character = models->TutorialPopupAnchor->Node().Children().front()->Owner();
        EXPECT_TRUE(camera->Owner().Get<Camera>()->Sees(character.Layer()));
    });
}

TEST(ConsentPopup, OffersOkOnlyWhileTickedAndKeepsTheTickAcrossLanguages) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<ConsentPopup> popup = ui.Push<ConsentPopup>(UIScreens::CONSENT_POPUP);
        ASSERT_TRUE(popup);
        EXPECT_FALSE(Available(ui, UIScreens::CONSENT_POPUP, "Ok"));
        EXPECT_EQ(ui.Text(UIScreens::CONSENT_POPUP, "Accept/AcceptLabel"), "Tap to agree");

        popup->CheckboxClicked();
        EXPECT_TRUE(Available(ui, UIScreens::CONSENT_POPUP, "Ok"));
        popup->German();
        EXPECT_TRUE(popup->isAcceptChecked());
        EXPECT_TRUE(Available(ui, UIScreens::CONSENT_POPUP, "Ok"));
        EXPECT_EQ(ui.Text(UIScreens::CONSENT_POPUP, "Accept/AcceptLabel"), "Ich stimme zu");
        popup->English();

        // This click also shows that the tick outlived the switch back to English: had it been
        // lost, the click would set it and Ok would be available.
        popup->CheckboxClicked();
        EXPECT_FALSE(Available(ui, UIScreens::CONSENT_POPUP, "Ok"));
        popup->BackButtonPressed();
        EXPECT_TRUE(ui.Shows(UIScreens::CONSENT_POPUP));

        popup->CheckboxClicked();
        popup->AllowClicked();
        EXPECT_TRUE(AgeRestriction::IsConsentGiven());
        EXPECT_FALSE(ui.Shows(UIScreens::CONSENT_POPUP));
    });
}

}  // namespace
}  // namespace zemlin
