/*
 * Drives the cloud save popups as a player would: it sets the save state or a conflict, pushes a
 * popup, clicks its buttons and reads back texts, sprites, the current popup, saved flags and
 * reported analytics. The state lives in static facades such as CloudSave and Navigation, so the
 * test bodies run through InFreshProcess and build their own ShippedPopups there. Order matters:
 * the device's figures come before OpenConflict, which copies them, and the state, conflict or
 * confirmation payload comes before the popup that shows it. HoldBanners has to run before a test
 * counts waiting banners.
 */
#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "PopupFixture.h"
#include "cloud/CloudSave.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Launcher.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Button.h"
#include "net/account/Auth.h"
#include "net/backend/TarvoWebClient.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/PhoneAccounts.h"
#include "support/FreshProcess.h"
#include "support/Screens.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/popups/cloudsave/CloudSaveConfirmationPopup.h"
#include "ui/popups/cloudsave/CloudSavePromotionPopup.h"
#include "ui/popups/cloudsave/CloudSaveStatusPopup.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {
namespace {

using ConfirmationState = CloudSaveConfirmationPopupPayload::ConfirmationState;

// The popup must have been pushed already, as its cached screen is used unchecked. A missing node
// or sprite gives "(none)" instead, so a wrong path fails the comparison with a readable value.
std::string SpriteName(const ShippedPopups& ui, const std::string& popup, const std::string& path) {
    const Ref<Transform> found = ui.Cached(popup)->Node().Find("BGFill/" + path);
    const Ref<Sprite> sprite = found ? found->Owner().Get<Sprite>() : Ref<Sprite>();
    return sprite ? sprite->SpriteName() : std::string("(none)");
}

/// A conflict between the save as it is now and a cloud copy whose summary differs from it by `changes`.
Shared<CloudWorkingCopy::Conflict> OpenConflict(const CloudUserDataMap& changes) {
    // Starting from the device's own summary leaves just the keys in `changes` different. Figures
    // such as the number of keys must therefore be set on the save before this call; set later,
    // they would differ from both copies.
    CloudUserDataMap theirs = CloudSave::MakeUserData()->Entries();
    for (const auto& [key, value] : changes) {
        // Overwrites a key that the summary already holds, where a plain insert would keep the
        // device's value and lose the difference.
        theirs.insert_or_assign(key, value);
    }
    // Both copies carry the same name and differ in revision and summary. The summary is taken by
    // value, so that it can be moved into the item without touching the caller's map.
    const auto copy = [](CloudUserDataMap summary, std::string revision) {
        return MakeShared<CloudWorkingCopy::LocalItem>(CloudWorkingCopy::LocalItem::Fields{
            .name = "cloudA7",
            .revision = std::move(revision),
            .userData = MakeShared<CloudUserData>(std::move(summary)),
        });
    };
    // The device's copy goes first and the cloud's second. Swapped, keeping this phone's save
    // would no longer read as UsingMine.
    const auto conflict =
        MakeShared<CloudWorkingCopy::Conflict>(copy(CloudSave::MakeUserData()->Entries(), "1"), copy(theirs, "2"));
    // The resolver gets the same conflict object that is returned, so a test can press buttons and
    // then read from it how the conflict was settled.
    CloudSave::SetConflictResolver(MakeShared<CloudSaveConflictResolver>(conflict, false));
    CloudSave::SetState(CloudSaveState::Conflict);
    return conflict;
}

/// The texts of the rows under one of the popup's parents of progress rows, with "^" after a row marked better.
std::vector<std::string> Rows(const Transform& cells) {
    // A row reading "7 Keys" whose improvement mark is active becomes "7 Keys^"; without the mark
    // it stays "7 Keys". Every child must have both a label and a mark node, as neither lookup is
    // checked.
    std::vector<std::string> rows;
    for (const Transform* cell : cells.Children()) {
        const Ref<Transform> label = cell->Find("Content/Label");
        const Ref<Transform> mark = cell->Find("Content/Improvement");
        rows.push_back(label->Owner().Get<Label>()->Text() + (mark->Owner().IsActive() ? "^" : ""));
    }
    return rows;
}

/// Each side's rows after its age, and whether its "best choice" banner shows: the device's, then the cloud's.
struct Side {
    std::vector<std::string> figures;
    bool banner = false;
    // Lets EXPECT_EQ compare whole vectors of sides, texts and banner together.
    bool operator==(const Side&) const = default;
};

// The order of the result is the order of the children under Blocks, which the expected tables
// rely on. The comparison popup must be in the cache.
std::vector<Side> Sides(const ShippedPopups& ui) {
    std::vector<Side> sides;
    const Ref<Transform> blocks = ui.Cached(UIScreens::CLOUDSAVE_COMPARISON_POPUP)->Node().Find("BGFill/Blocks");
    for (const Transform* block : blocks->Children()) {
        std::vector<std::string> rows = Rows(*block->Find("Cells"));
        // The first row is the save's age, which the expected figures leave out. There must be at
        // least that one row to erase.
        rows.erase(rows.begin());
        sides.push_back({rows, block->Find("Banner")->Owner().IsActive()});
    }
    return sides;
}

/// Past the age gate, with one banner on the screen, so that those queued after it wait where they can be counted.
void HoldBanners(const ShippedPopups&) {
    // Birthday and consent come before the banner is queued, since the age gate would otherwise
    // stand in the way of it.
    AgeRestriction::RegisterUserBirthday(DateTime(1990, 3, 1));
    AgeRestriction::RegisterConsent(true);
    SlideIn shown;
    shown.type = SlideInData::SlideInType::CloudSave;
    Navigation::QueueSlideIn(shown);
    // Zero waiting proves that the first banner went straight to the screen, so a later one raises
    // the count by exactly one. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(Navigation::WaitingSlideIns(), 0);
}

// Calls the button's OnClick directly, with no touch simulated, so a pass says nothing about
// whether a finger could reach the button. The path is taken under BGFill; a button outside it has
// to be looked up by hand.
void Press(const ShippedPopups& ui, const std::string& popup, const std::string& button) {
    const Ref<Transform> found = ui.Cached(popup)->Node().Find("BGFill/" + button);
    found->Owner().Get<Button>()->OnClick();
}

TEST(CloudSaveConfirmationPopup, AsksThePreparedQuestionWithItsCaptionsAndIcons) {
    // The fields bad and good are the captions of the buttons with those names, not a judgement of
    // the answer: Disconnect has its Cancel on Good, while the other three have it on Bad.
    const struct {
        ConfirmationState state;
        const char* question;  ///< How the text begins.
        const char* bad;
        const char* good;
        const char* icon;
        const char* accent;
    } cases[] = {
        {ConfirmationState::Disconnect, "Turn off Cloud Save?", "Disconnect", "Cancel", "ic_cloud", "ic_x_red"},
        {ConfirmationState::KeepLocal, "Keep this device's save?", "Cancel", "Upload", "ic_phone", "ic_upload"},
        {ConfirmationState::KeepOnline, "Keep the cloud save?", "Cancel", "Download", "ic_cloud", "ic_download"},
        {ConfirmationState::LoadProgress, "Load your cloud save?", "Cancel", "Load", "ic_cloud", "ic_download"},
    };
    InFreshProcess([&] {
        ShippedPopups ui;
        const std::string popup = UIScreens::CLOUDSAVE_CONFIRMATION_POPUP;
        for (const auto& [state, question, bad, good, icon, accent] : cases) {
            // The payload is static and is read by the popup pushed next, so it has to be prepared
            // first. No button is pressed here, hence the null answers.
            CloudSaveConfirmationPopupPayload::PreparePayload(state, nullptr, nullptr);
            ui.Push<CloudSaveConfirmationPopup>(popup);
            // Only the beginning is compared, because the text goes on after the question.
            EXPECT_TRUE(ui.Text(popup, "Text").starts_with(question)) << ui.Text(popup, "Text");
            EXPECT_EQ(ui.Text(popup, "Bad/Face/Label"), bad) << EnumName(state);
            EXPECT_EQ(ui.Text(popup, "Good/Face/Label"), good) << EnumName(state);
            EXPECT_EQ(SpriteName(ui, popup, "Corner/Icon"), icon) << EnumName(state);
            EXPECT_EQ(SpriteName(ui, popup, "Corner/AccentFrame/Accent"), accent) << EnumName(state);
            // Closes this case's popup so that the next push shows the next payload.
            Navigation::ClosePopup();
        }
    });
}

// Every way to the question prepares it first, so a player never sees the template's placeholder captions.
TEST(CloudSaveConfirmationPopup, EveryWayInNamesItsAnswers) {
    enum class Way { StatusDisconnect, ReminderDisable, ComparisonKeep, PromotionLoad };
    const Way ways[] = {Way::StatusDisconnect, Way::ReminderDisable, Way::ComparisonKeep, Way::PromotionLoad};
    for (const Way way : ways) {
        // Each way gets its own process, because it leaves behind open popups, a state and perhaps
        // a conflict that would change where the next one leads.
        InFreshProcess([&] {
            ShippedPopups ui;
            switch (way) {
                case Way::StatusDisconnect:
                    CloudSave::SetState(CloudSaveState::Active);
                    ui.Push<UIPopup>(UIScreens::CLOUDSAVE_STATUS_POPUP);
                    Press(ui, UIScreens::CLOUDSAVE_STATUS_POPUP, "Lower/Link/Disconnect");
                    break;
                case Way::ReminderDisable:
                    CloudSave::SetState(CloudSaveState::Error);
                    ui.Push<UIPopup>(UIScreens::CLOUDSAVE_REMINDER_POPUP);
                    Press(ui, UIScreens::CLOUDSAVE_REMINDER_POPUP, "Disable");
                    break;
                case Way::ComparisonKeep:
                    // A difference in keys is what brings the status popup's action to the
                    // comparison popup, whose Keep button is pressed below.
                    OpenConflict({{"keys", "90"}});
                    HoldBanners(ui);
                    ui.Push<UIPopup>(UIScreens::CLOUDSAVE_STATUS_POPUP);
                    Press(ui, UIScreens::CLOUDSAVE_STATUS_POPUP, "Lower/Action");
                    Press(ui, UIScreens::CLOUDSAVE_COMPARISON_POPUP, "Blocks/CloudSaveConflictBlock/Keep");
                    break;
                case Way::PromotionLoad:
                    // The promotion popup offers the cloud's progress, so the cloud gets a high
                    // score for it to show.
                    OpenConflict({{"highscore", "250000"}});
                    HoldBanners(ui);
                    ui.Push<UIPopup>(UIScreens::CLOUDSAVE_PROMOTION_POPUP);
                    Press(ui, UIScreens::CLOUDSAVE_PROMOTION_POPUP, "Load");
                    break;
            }
            // The number of the way in the enum, printed on failure: 0 is StatusDisconnect and 3
            // is PromotionLoad.
            const int row = static_cast<int>(way);
            // Has to stop here on failure, since the captions below are read from the confirmation
            // popup and mean nothing if another one is on top.
            ASSERT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CLOUDSAVE_CONFIRMATION_POPUP) << row;
            const std::string popup = UIScreens::CLOUDSAVE_CONFIRMATION_POPUP;
            for (const char* button : {"Bad/Face/Label", "Good/Face/Label"}) {
                const std::string caption = ui.Text(popup, button);
                // "Bad" and "Good" are the template's own captions. Finding either means that the
                // prepared payload never reached the label.
                EXPECT_FALSE(caption == "Bad" || caption == "Good" || caption.empty()) << row << ": " << caption;
            }
        });
    }
}

// The cloud and its mark stand in the frame's corner, clear of the question's first line.
TEST(CloudSaveConfirmationPopup, KeepsItsCornerIconInsideTheFrame) {
    InFreshProcess([] {
        ShippedPopups ui;
        CloudSaveConfirmationPopupPayload::PreparePayload(ConfirmationState::Disconnect, nullptr, nullptr);
        const Ref<CloudSaveConfirmationPopup> popup =
            ui.Push<CloudSaveConfirmationPopup>(UIScreens::CLOUDSAVE_CONFIRMATION_POPUP);
        const Transform& body = *popup->Node().Find("BGFill");
        // All three boxes are measured in the body's space, which makes their edges comparable
        // although they hang from different nodes.
        const Bounds frame = Widgets::Measure(*body.Find("BGOutline"), body);
        const Bounds corner = Widgets::Measure(*body.Find("Corner"), body);
        // The icon sits at the top left and y grows upwards, so only the left and top edges can
        // leave the frame: its least x must not be below the frame's, nor its greatest y above it.
        EXPECT_GE(corner.Min().x, frame.Min().x);
        EXPECT_LE(corner.Max().y, frame.Max().y);
        const Bounds question = Widgets::Measure(*body.Find("Text"), body);
        EXPECT_GE(corner.Min().y, question.centre.y) << "Above the middle of the question's box.";
    });
}

// The dimmed screen behind is every popup's; the popup's own colours go to its scene.
TEST(CloudSaveDisabledStatusPopup, DimsTheScreenBehindAsEveryPopupDoes) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UIPopup> popup = ui.Push<UIPopup>(UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP);
        // Two nodes are called Background. This one hangs directly under the popup and dims the
        // whole screen; the one under BGFill is the scene inside the panel.
        const Color dimmed = popup->Node().Find("Background")->Owner().Get<Sprite>()->GetColor();
        // Taking the largest channel checks all three at once: below 0.01 none of them is visibly
        // lighter than black.
        EXPECT_LT(std::max({dimmed.r, dimmed.g, dimmed.b}), 0.01f);
        EXPECT_GT(dimmed.a, 0.7f);
        const Color scene = popup->Node().Find("BGFill/Background")->Owner().Get<Sprite>()->GetColor();
        EXPECT_EQ(scene, ColorData::instance()->sky.WithAlpha(0.7f));
    });
}

// The disconnect question has its destructive answer on the "bad" button; analytics name the button all the same.
TEST(CloudSaveConfirmationPopup, RunsTheAnswerOfTheButtonAndReportsTheButtonButTheBackKeyDoesNeither) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        // The log is shared between the test and the callbacks, which hold it by value, so it
        // lives as long as any callback the payload still keeps.
        const auto answers = MakeShared<std::vector<std::string>>();
        const auto answer = [answers](std::string name) {
            return Unowned([answers, name] { answers->push_back(name); });
        };
        const std::string popup = UIScreens::CLOUDSAVE_CONFIRMATION_POPUP;

        // The second argument is the Good button's answer and the third the Bad button's. For
        // Disconnect that puts "cancel" on Good and "disconnect" on Bad, whatever the names
        // suggest.
        CloudSaveConfirmationPopupPayload::PreparePayload(ConfirmationState::Disconnect, answer("cancel"),
                                                          answer("disconnect"));
        // The back key closes the popup, but runs neither answer and reports nothing.
        ui.Push<CloudSaveConfirmationPopup>(popup)->BackButtonPressed();
        EXPECT_FALSE(ui.Shows(popup));
        EXPECT_TRUE(answers->empty());
        EXPECT_TRUE(calls.TakeParametersOf("CloudSave Confirmation Popup").empty());

        // Pushed again without a new payload: the one prepared above outlives the closing, so its
        // answers still work.
        ui.Push<CloudSaveConfirmationPopup>(popup);
        Press(ui, popup, "Bad");
        EXPECT_EQ(*answers, std::vector<std::string>{"disconnect"});
        EXPECT_TRUE(ui.Shows(popup)) << "Only an answer closes what must close.";
        // The report names the state twice, as the value of "state" and as the key whose value is
        // the pressed button. Taking the calls also removes them, so the check further down sees
        // only the later press.
        EXPECT_EQ(calls.TakeParametersOf("CloudSave Confirmation Popup"),
                  std::vector<std::string>{R"({"Disconnect":"Bad","state":"Disconnect"})"});

        // The answers here only log and close nothing, so the disconnect question is still open.
        // It is closed by hand before the popup is pushed with this new payload.
        CloudSaveConfirmationPopupPayload::PreparePayload(ConfirmationState::KeepLocal, answer("upload"), nullptr);
        Navigation::ClosePopup();
        ui.Push<CloudSaveConfirmationPopup>(popup);
        Press(ui, popup, "Good");
        // The log still starts with "disconnect" from the earlier press, so only its last entry is
        // compared.
        EXPECT_EQ(answers->back(), "upload");
        EXPECT_EQ(calls.TakeParametersOf("CloudSave Confirmation Popup"),
                  std::vector<std::string>{R"({"KeepLocal":"Good","state":"KeepLocal"})"});
    });
}

TEST(CloudSaveComparisonPopup, ShowsOnBothSidesTheFirstTwoFiguresThatDifferAndMarksTheRecommendedSide) {
    // Figures that differ come first, and the usual order fills what is left of the two places.
    // With only the high score changed, it moves ahead of the multiplier: "0" against "900^". That
    // row is marked better, yet neither side gets the banner, so the mark and the recommendation
    // are separate things.
    const struct {
        const char* what;
        CloudUserDataMap changes;
        std::vector<Side> sides;
    } cases[] = {
        // Keys 4 against 7; boards counted with the starting one, 1 against 3. The boards outweigh: the cloud's.
        {"keys and boards",
         {{"keys", "7"}, {"board", "2"}},
         {{{"4 Keys", "1 Boards"}, false}, {{"7 Keys^", "3 Boards^"}, true}}},
        {"nothing", {}, {{{"x1 Multiplier", "0"}, false}, {{"x1 Multiplier", "0"}, false}}},
        {"the high score, which leaves the rest in order",
         {{"highscore", "900"}},
         {{{"0", "x1 Multiplier"}, false}, {{"900^", "x1 Multiplier"}, false}}},
    };
    for (const auto& [what, changes, sides] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            // Must come before OpenConflict, which copies the save's summary. The device then
            // shows "4 Keys", and the cloud shows 4 as well unless `changes` says otherwise.
            InventorySave::SetKeys(4);
            OpenConflict(changes);
            ui.Push<UIPopup>(UIScreens::CLOUDSAVE_COMPARISON_POPUP);
            EXPECT_EQ(Sides(ui), sides) << what;
        });
    }
}

// Every figure in element order under the device and the age; the better value of a row stands out in grape with a
// royal shadow, the other plain in midnight, and the rows' stripes alternate from the first.
TEST(CloudSaveAdvancedComparisonPopup, TablesEveryFigureAndMarksTheBetterValueOfEach) {
    InFreshProcess([] {
        ShippedPopups ui;
        InventorySave::SetKeys(4);
        OpenConflict({{"keys", "7"}, {"board", "2"}});
        ui.Push<UIPopup>(UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP);
        const Ref<Transform> rows = Navigation::GetScreenFromCache(UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP)
                                        ->Node()
                                        .Find("BGFill/Content/Rows");
        // Stops the test if the table has another length, since rows are picked by index below.
        ASSERT_EQ(rows->Children().size(), 11u);
        const Ref<ColorData> colors = ColorData::instance();
        for (std::size_t index = 0; index < rows->Children().size(); ++index) {
            const Transform& row = *rows->Children()[index];
            // Index 0 is plain, 1 striped, 2 plain again, and so on down to 10.
            EXPECT_EQ(row.Find("Background")->Owner().ActiveSelf(), index % 2 == 1) << index;
        }
        const Transform& keys = *rows->Children()[4];  // Device, age, multiplier, high score, keys.
        // Local is the device's column and Online the cloud's. With 4 keys against 7 the cloud has
        // the better value, so only its label may carry the emphasis.
        const Ref<Label> mine = keys.Find("Local")->Owner().Get<Label>();
        const Ref<Label> theirs = keys.Find("Online")->Owner().Get<Label>();
        EXPECT_EQ(mine->Text(), "4");
        EXPECT_EQ(theirs->Text(), "7");
        EXPECT_EQ(mine->Effect(), TextEffect::None);
        EXPECT_EQ(mine->GetColor(), colors->midnight);
        EXPECT_EQ(theirs->Effect(), TextEffect::Shadow);
        EXPECT_EQ(theirs->GetColor(), colors->grape);
        EXPECT_EQ(theirs->EffectColor(), colors->royale);
        // The figures' strokes are about 2.7 units thick: a shadow that falls farther than half of that stands apart
        // from its figure and reads as a second one.
        constexpr float HALF_A_STROKE = 1.35f;
        // The limit holds for either direction on each axis: an offset of (1, -1) passes, while
        // (2, 0) fails on x.
        EXPECT_LE(std::abs(theirs->EffectDistance().x), HALF_A_STROKE);
        EXPECT_LE(std::abs(theirs->EffectDistance().y), HALF_A_STROKE);
        const auto shows = [&](const char* path) {
            return Navigation::GetScreenFromCache(UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP)
                ->Node()
                .Find(std::string("BGFill/") + path)
                ->Owner()
                .ActiveSelf();
        };
        // The recommendation is the cloud's, as it is in the plain comparison popup for the same
        // figures.
        EXPECT_TRUE(shows("Header/OnlineBanner"));
        EXPECT_FALSE(shows("Header/LocalBanner"));
    });
}

// Each headline stands over its own column of values, on one line and at a readable size in every language, and the
// two tabs and their columns keep clear of each other and of the names.
TEST(CloudSaveAdvancedComparisonPopup, HeadsEachColumnWithItsTabOnOneLineInEveryLanguage) {
    InFreshProcess([] {
        ShippedPopups ui;
        OpenConflict({{"keys", "7"}});
        ui.Push<UIPopup>(UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP);
        const Transform& body =
            *Navigation::GetScreenFromCache(UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP)->Node().Find("BGFill");
        // Only a recommended side shows its banner, so inactive nodes are measured too. Otherwise
        // the position of a hidden banner could not be checked.
        const auto rect = [&](const std::string& path) {
            return Widgets::Measure(*body.Find(path), body, Inactive::Include);
        };
        // One row stands for the columns: its cells give the positions that the tabs are held
        // against.
        const Transform& row = *body.Find("Content/Rows")->Children()[1];
        const auto cell = [&](const char* name) { return Widgets::Measure(*row.Find(name), body); };
        for (const char* side : {"Local", "Online"}) {
            const Bounds tab = rect(std::string("Header/") + side);
            // Centres may differ by up to half a unit, which leaves room for rounding but not for
            // a visible shift.
            EXPECT_NEAR(tab.centre.x, cell(side).centre.x, 0.5) << side << ": the tab stands off its column";
            EXPECT_NEAR(rect(std::string("Header/") + side + "Banner").centre.x, tab.centre.x, 0.5) << side;
        }
        // Touching edges are allowed here and in the two checks below; overlapping ones are not.
        EXPECT_LE(rect("Header/LocalBanner").Max().x, rect("Header/OnlineBanner").Min().x);
        EXPECT_LE(cell("Name").Max().x, cell("Local").Min().x);
        EXPECT_LE(cell("Local").Max().x, cell("Online").Min().x);
        // English's "This device" keeps its size; the longest, Italian's, prints at 10.
        constexpr int SMALLEST_READABLE = 10;
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            // The headings are set by hand after each switch of language, so the popup needn't be
            // built again for every one.
            Strings::SetLanguage(&language);
            for (const auto& [side, key] : {std::pair{"Header/Local", "CLOUDSAVE_ADVANCED_LOCAL_HEADER"},
                                            std::pair{"Header/Online", "CLOUDSAVE_ADVANCED_CLOUD_HEADER"}}) {
                Label& tab = *body.Find(side)->Owner().Get<Label>();
                tab.SetText(Strings::Get(key));
                // FinalText holds the text as laid out, with a newline where it wraps. This and
                // the size check need each other: a long heading could keep to one line by
                // shrinking too far, or keep its size by wrapping.
                EXPECT_EQ(std::ranges::count(tab.FinalText(), '\n'), 0) << tab.Text();
                EXPECT_GE(tab.FinalFontSize(), SMALLEST_READABLE) << tab.Text();
            }
        }
    });
}

// The speech bubble's line wraps onto two in most languages, and the line on the skyline onto two or three; their
// lines are of about one length, not full lines and a lone word ("You're signed in. Just one tap to" over "go!", or
// "devices." alone under the skyline's two).
TEST(CloudSaveIntroductionPopup, ItsWrappedLinesAreOfAboutOneLengthInEveryLanguage) {
    InFreshProcess([] {
        ShippedPopups ui;
        ui.Push<UIPopup>(UIScreens::CLOUDSAVE_INTRODUCTION_POPUP);
        const Ref<SceneObject> popup = Navigation::GetScreenFromCache(UIScreens::CLOUDSAVE_INTRODUCTION_POPUP);
        // Stops before the popup is used, as the loops below look up its labels without checking
        // it.
        ASSERT_TRUE(popup);
        // Each of the two labels can carry either of two texts, so both are tried in the same
        // label and have to wrap well in its width.
        const struct {
            const char* label;
            const char* key;
        } texts[] = {
            {"Bubble/Label", "CLOUDSAVE_INTRODUCTION_ZADI"},
            {"Bubble/Label", "CLOUDSAVE_INTRODUCTION_ZADI_B"},
            {"Skyline/Text", "CLOUDSAVE_INTRODUCTION_DESCRIPTION"},
            {"Skyline/Text", "CLOUDSAVE_INTRODUCTION_DESCRIPTION_B"},
        };
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            for (const auto& [path, key] : texts) {
                Label& label = *popup->Node().Find(std::string("BGFill/") + path)->Owner().Get<Label>();
                // The platform's name goes in before measuring, because its length moves the
                // places where the lines break.
                label.SetText(Format(Strings::Get(key), Info::OnlineSettings::GetCurrentPlatformPretty()));
                // Checked separately, since a label that had dropped the end of its text could
                // still have lines of even length.
                EXPECT_FALSE(label.IsCutShort()) << label.Text();
                EXPECT_TRUE(LinesAreOfAboutOneLength(label)) << label.FinalText();
            }
        }
    });
}

TEST(CloudSaveComparisonPopup, KeepingThisPhonesSaveSettlesTheConflictAndClosesDownToTheSettings) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        // With 90 keys the cloud is the recommended side, which the source in the report at the
        // end names, although the player keeps the device's save.
        const Shared<CloudWorkingCopy::Conflict> conflict = OpenConflict({{"keys", "90"}});
        HoldBanners(ui);
        // Builds the stack that is unwound later: settings, then status, then comparison, with the
        // confirmation on top.
        ui.Push<UIPopup>(UIScreens::SETTINGS_POPUP);
        ui.Push<UIPopup>(UIScreens::CLOUDSAVE_STATUS_POPUP);
        Press(ui, UIScreens::CLOUDSAVE_STATUS_POPUP, "Lower/Action");
        ASSERT_TRUE(ui.Shows(UIScreens::CLOUDSAVE_COMPARISON_POPUP));
        // Taken before the answer, so that only a banner queued by settling the conflict can
        // change the count.
        const int bannersBefore = Navigation::WaitingSlideIns();
        Press(ui, UIScreens::CLOUDSAVE_COMPARISON_POPUP, "Blocks/CloudSaveConflictBlock/Keep");
        ASSERT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CLOUDSAVE_CONFIRMATION_POPUP);

        // For KeepLocal, Bad is Cancel. It takes away the question alone: the comparison is on top
        // again and the conflict is untouched.
        Press(ui, UIScreens::CLOUDSAVE_CONFIRMATION_POPUP, "Bad");
        EXPECT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CLOUDSAVE_COMPARISON_POPUP) << "Cancelled.";
        EXPECT_EQ(conflict->resolveMethod(), CloudConflictResolution::NotResolved);

        // The same way once more after the cancel, which shows that cancelling leaves the button
        // and its answer usable.
        Press(ui, UIScreens::CLOUDSAVE_COMPARISON_POPUP, "Blocks/CloudSaveConflictBlock/Keep");
        Press(ui, UIScreens::CLOUDSAVE_CONFIRMATION_POPUP, "Good");
        EXPECT_EQ(conflict->resolveMethod(), CloudConflictResolution::UsingMine);
        // The confirmation, the comparison and the status popup are all gone, down to the settings
        // that lay beneath them.
        EXPECT_EQ(Navigation::GetCurrentPopupName(), UIScreens::SETTINGS_POPUP);
        EXPECT_EQ(Navigation::WaitingSlideIns(), bannersBefore + 1);
        // The value of "Source" serves as a key as well, and under it stands the way the conflict
        // was settled.
        EXPECT_EQ(calls.TakeParametersOf("CloudSave Conflict Resolved"),
                  std::vector<std::string>{R"({"Source":"FromComparisonRecommendingTheirs",)"
                                           R"("FromComparisonRecommendingTheirs":"UsingMine"})"});
    });
}

TEST(CloudSavePromotionPopup, OffersTheCloudsStrongestFiguresAndLeavesTheConflictOpenWhenClosed) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Shared<CloudWorkingCopy::Conflict> conflict = OpenConflict({{"highscore", "250000"}});
        HoldBanners(ui);
        const std::string popup = UIScreens::CLOUDSAVE_PROMOTION_POPUP;
        ui.Push<CloudSavePromotionPopup>(popup);
        std::vector<std::string> rows = Rows(*Navigation::GetScreenFromCache(popup)->Node().Find("BGFill/Stage/Cells"));
        // Drops the age row, as Sides does.
        rows.erase(rows.begin());
        // The high score comes first because it differs, printed with separators: 250000 becomes
        // "250,000". The multiplier is equal on both sides and so has no mark.
        EXPECT_EQ(rows, (std::vector<std::string>{"250,000^", "x1 Multiplier"}));

        const int bannersBefore = Navigation::WaitingSlideIns();
        Press(ui, popup, "Load");
        // Bad is Cancel on the load question, so the promotion comes back instead of the save
        // being loaded.
        Press(ui, UIScreens::CLOUDSAVE_CONFIRMATION_POPUP, "Bad");
        EXPECT_EQ(Navigation::GetCurrentPopupName(), popup);
        EXPECT_EQ(Navigation::WaitingSlideIns(), bannersBefore) << "Back to the greeting, with no banner.";

        // Closing the promotion without loading is the step that queues the banner; returning to
        // it from the question was not.
        Navigation::ClosePopup();
        EXPECT_EQ(Navigation::WaitingSlideIns(), bannersBefore + 1) << "The conflict is still there.";
        EXPECT_EQ(conflict->resolveMethod(), CloudConflictResolution::NotResolved);
    });
}

TEST(CloudSaveStatusPopup, ShowsTheStateAndTheOneActionThatMendsIt) {
    // In the rows for Active and Conflict, {} gives the error's zero value, and what they expect
    // depends on the state alone. The three Error rows share a state and differ by the error,
    // which picks both the text and the button.
    const struct {
        CloudSaveState state;
        CloudSaveErrorState error;
        CloudSaveStatusPopup::Status status;
        const char* text;
        const char* button;  ///< Empty for none.
    } cases[] = {
        {CloudSaveState::Active, {}, CloudSaveStatusPopup::Status::Ok, "Your progress is saved", ""},
        {CloudSaveState::Error, CloudSaveErrorState::Offline, CloudSaveStatusPopup::Status::Error, "You're offline",
         "Try again"},
        {CloudSaveState::Error, CloudSaveErrorState::Unauthenticated, CloudSaveStatusPopup::Status::Error,
         "You're signed out", "Sign in"},
        {CloudSaveState::Error, CloudSaveErrorState::GameOutdated, CloudSaveStatusPopup::Status::Error,
         "Update the game to sync", "Update"},
        {CloudSaveState::Conflict,
         {},
         CloudSaveStatusPopup::Status::Conflict,
         "Your saves don't match",
         "Choose a save"},
    };
    InFreshProcess([&] {
        ShippedPopups ui;
        const std::string popup = UIScreens::CLOUDSAVE_STATUS_POPUP;
        for (const auto& [state, error, status, text, button] : cases) {
            CloudSave::SetState(state);
            // Set for every row, so the error of an earlier row can't linger. Both values must be
            // in place before the push, since the popup shows them when it opens.
            CloudSave::SetErrorState(error);
            const Ref<CloudSaveStatusPopup> shown = ui.Push<CloudSaveStatusPopup>(popup);
            EXPECT_EQ(shown->screenStatus(), status) << text;
            EXPECT_EQ(ui.Text(popup, "Lower/Status/Label"), text);
            // An empty caption means that the button must be hidden, and any other that it must
            // show. The popup is tested first so that a closed one counts as having no button.
            EXPECT_EQ(ui.Shows(popup) && shown->Owner().Node().Find("BGFill/Lower/Action")->Owner().IsActive(),
                      *button != '\0')
                << text;
            // The caption is compared only where a button is expected.
            if (*button) {
                EXPECT_EQ(ui.Text(popup, "Lower/Action/Face/Label"), button);
            }
            Navigation::ClosePopup();
        }
    });
}

TEST(CloudSaveStatusPopup, AnOutdatedGameOpensItsStorePageAndStays) {
    InFreshProcess([] {
        ShippedPopups ui;
        const auto opened = MakeShared<std::vector<std::string>>();
        // Records the address and reports success, so the click ends here and no store page opens
        // on the machine that runs the test.
        Launcher::SetLinkOpener(Unowned([opened](const std::string& url) {
            opened->push_back(url);
            return true;
        }));
        CloudSave::SetState(CloudSaveState::Error);
        CloudSave::SetErrorState(CloudSaveErrorState::GameOutdated);
        ui.Push<CloudSaveStatusPopup>(UIScreens::CLOUDSAVE_STATUS_POPUP);
        Press(ui, UIScreens::CLOUDSAVE_STATUS_POPUP, "Lower/Action");
        // One click opens one link. The address itself is not compared.
        EXPECT_EQ(opened->size(), 1u);
        EXPECT_TRUE(ui.Shows(UIScreens::CLOUDSAVE_STATUS_POPUP));
    });
}

TEST(CloudSaveStatusPopup, DisconnectingAfterTheQuestionOptsOutAndClosesDownToTheSettings) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        // Starts enabled, so that the later false can only come from the disconnect.
        UserSave::SetCloudSaveEnabled(true);
        CloudSave::SetState(CloudSaveState::Active);
        ui.Push<UIPopup>(UIScreens::SETTINGS_POPUP);
        const Ref<CloudSaveStatusPopup> status = ui.Push<CloudSaveStatusPopup>(UIScreens::CLOUDSAVE_STATUS_POPUP);
        status->DisconnectClicked();
        // For Disconnect, Good is Cancel and Bad goes through with it, so the first round must
        // change nothing.
        Press(ui, UIScreens::CLOUDSAVE_CONFIRMATION_POPUP, "Good");
        EXPECT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CLOUDSAVE_STATUS_POPUP) << "Cancelled.";
        EXPECT_TRUE(UserSave::cloudSaveEnabled());

        status->DisconnectClicked();
        Press(ui, UIScreens::CLOUDSAVE_CONFIRMATION_POPUP, "Bad");
        EXPECT_EQ(Navigation::GetCurrentPopupName(), UIScreens::SETTINGS_POPUP);
        // Two separate records change: the save is no longer enabled, and the preferences remember
        // that the player opted out.
        EXPECT_FALSE(UserSave::cloudSaveEnabled());
        EXPECT_TRUE(PreferencesSave::cloudSaveOptedOut());
        // "Ok" is the status that the popup showed for the Active state when the player left from
        // it.
        EXPECT_EQ(calls.TakeParametersOf("CloudSave Disconnected"),
                  std::vector<std::string>{R"({"Source":"FromStatusPopup","FromStatusPopup":"Ok"})"});
    });
}

TEST(CloudSaveReminderPopup, FixLeadsToWhatMendsTheStateAndRecordsWhenItWasShown) {
    // Which popup a conflict leads to depends on the cloud's figures: 12 keys lead to the
    // comparison, a high score of 250000 to the promotion. The last row's empty name is what
    // GetCurrentPopupName gives when no popup is open.
    const struct {
        CloudSaveState state;
        CloudUserDataMap cloudChanges;  ///< For a conflict.
        const char* next;               ///< The popup that follows; none when the fix only closes.
    } cases[] = {
        {CloudSaveState::Error, {}, UIScreens::CLOUDSAVE_STATUS_POPUP},
        {CloudSaveState::Conflict, {{"keys", "12"}}, UIScreens::CLOUDSAVE_COMPARISON_POPUP},
        {CloudSaveState::Conflict, {{"highscore", "250000"}}, UIScreens::CLOUDSAVE_PROMOTION_POPUP},
        {CloudSaveState::OptedOut, {}, ""},
    };
    for (const auto& [state, cloudChanges, next] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            if (state == CloudSaveState::Conflict) {
                OpenConflict(cloudChanges);
            }
            // OpenConflict has set this state already for the conflict rows; the other rows get
            // theirs here.
            CloudSave::SetState(state);
            // Goes through the queue rather than a direct push. Nothing else is open, so the
            // reminder shows at once and can be pressed below.
            Navigation::QueuePopup(UIScreens::CLOUDSAVE_REMINDER_POPUP);
            // DateTime::Min() stands for never shown, so any other value proves that the showing
            // was recorded.
            EXPECT_NE(UserSave::lastCloudSaveReminderShownTime(), DateTime::Min());
            Press(ui, UIScreens::CLOUDSAVE_REMINDER_POPUP, "Fix");
            EXPECT_FALSE(ui.Shows(UIScreens::CLOUDSAVE_REMINDER_POPUP));
            EXPECT_EQ(Navigation::GetCurrentPopupName(), next) << EnumName(state);
        });
    }
}

TEST(CloudSaveCelebrationPopup, PopsTheCloudUpAndEndsWithTheLineUnderItNotQuiteOpaque) {
    InFreshProcess([] {
        ShippedPopups ui;
        const std::string popup = UIScreens::CLOUDSAVE_CELEBRATION_POPUP;
        const Ref<UIPopup> shown = ui.Push<UIPopup>(popup);
        const auto widget = [&](const char* path) {
            return shown->Owner().Node().Find(std::string("BGFill/") + path)->Owner().Get<Widget>();
        };
        // Read before any scene time has passed: the line starts invisible and the cloud at a
        // hundredth of its size.
        EXPECT_EQ(widget("Subline")->Alpha(), 0);
        EXPECT_FLOAT_EQ(widget("Cloud")->Node().LocalScale().x, 0.01f);
        // Three seconds outlast the whole entrance, so the values below are the final ones.
        ui.scene.Run(3s);
        EXPECT_FLOAT_EQ(widget("Headline")->Alpha(), 1);
        EXPECT_FLOAT_EQ(widget("Cloud")->Node().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(widget("Cloud/Check")->Node().LocalScale().x, 1);
        // The line ends at 179 of 255, about 0.70, while the headline reaches full opacity.
        EXPECT_FLOAT_EQ(widget("Subline")->Alpha(), 179.0f / 255.0f);
        EXPECT_FALSE(shown->ShouldShowTopBar());
        shown->BackButtonPressed();
        EXPECT_FALSE(ui.Shows(popup));
    });
}

// As the other celebrations do, it says under its body how to go on, and a tap anywhere, on the dimmed screen too,
// goes on.
TEST(CloudSaveCelebrationPopup, SaysToTapToContinueAndGoesOnAtATapAnywhere) {
    InFreshProcess([] {
        ShippedPopups ui;
        const std::string popup = UIScreens::CLOUDSAVE_CELEBRATION_POPUP;
        const Ref<UIPopup> shown = ui.Push<UIPopup>(popup);
        const Transform& body = *shown->Owner().Node().Find("BGFill");
        const Ref<Label> hint = body.Find("Hint")->Owner().Get<Label>();
        EXPECT_EQ(hint->Text(), "Tap to continue");
        EXPECT_GT(hint->FinalAlpha(), 0);
        // The hint is measured in the body's space, where the body's own rectangle is given too.
        // Its top edge must lie below the body's lower edge.
        const Bounds under = Widgets::Measure(hint->Node(), body);
        EXPECT_LT(under.Max().y, body.Owner().Get<Sprite>()->LocalRect().Min().y) << "below the body";
        ui.scene.Run(3s);
        // The dimmed screen hangs beside BGFill, not under it, so Press can't reach its button.
        shown->Owner().Node().Find("Background")->Owner().Get<Button>()->OnClick();
        EXPECT_FALSE(ui.Shows(popup));
    });
}

// Over the front screen the hint stands clear of the dimmed menu buttons at the foot, on every phone's shape.
TEST(CloudSaveCelebrationPopup, ItsHintStandsClearOfTheMenuAtTheFoot) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            // The size is set before the popups are built, so that everything is laid out for this
            // phone from the start. Each size has its own process for the same reason.
            Display::SetSize(width, height);
            ShippedPopups ui;
            Navigation::PushScreen(UIScreens::FRONT_SCREEN);
            // Gives the front screen time to come to rest, as its menu is measured below.
            ui.scene.Run(2s);
            const Ref<UIPopup> shown = ui.Push<UIPopup>(UIScreens::CLOUDSAVE_CELEBRATION_POPUP);
            ui.scene.Run(3s);
            // The menu and the hint belong to different screens, so both are measured in the space
            // of the root they share.
            const Transform& space = Navigation::Root()->Node();
            const Ref<SceneObject> front = Navigation::GetScreenFromCache(UIScreens::FRONT_SCREEN);
            const float menuTop = Widgets::Measure(*front->Node().Find("Frame/BottomMenu"), space).Max().y;
            const float hintFoot = Widgets::Measure(*shown->Owner().Node().Find("BGFill/Hint"), space).Min().y;
            // The distance in the message is positive when they overlap: a menu top at -500 and a
            // hint foot at -510 give 10 units.
            EXPECT_GT(hintFoot, menuTop) << width << "x" << height << ": the hint overlaps the menu by "
                                         << menuTop - hintFoot << " units";
        });
    }
}

// The headline, the cloud and the line come in one after another over more than a second, and meanwhile the panel is
// not blank: its town stands under the sky from the first frame, roofs rising over the band that carries the line,
// and windows in them.
TEST(CloudSaveCelebrationPopup, ShowsItsTownFromTheFirstFrame) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UIPopup> shown = ui.Push<UIPopup>(UIScreens::CLOUDSAVE_CELEBRATION_POPUP);
        const Ref<Transform> skyline = shown->Owner().Node().Find("BGFill/Skyline");
        ASSERT_TRUE(skyline);
        const Ref<Sprite> band = skyline->Owner().Get<Sprite>();
        // Measured in its own space, the skyline's box takes in the parts beneath it, while the
        // band's LocalRect is the band alone. The difference at the top is how far the roofs rise.
        const Bounds town = Widgets::Measure(*skyline, *skyline);
        EXPECT_GE(town.Max().y, band->LocalRect().Max().y + 20) << "roofs over the band";
        int windows = 0;
        for (const Ref<Sprite>& part : skyline->Owner().GetAll<Sprite>(Reach::Subtree)) {
            // Adds one for each visible part whose colour is not the band's. The band is in the
            // subtree as well, but never counts, as it has its own colour; nor do roofs painted
            // like it.
            windows += part->GetColor() != band->GetColor() && part->Alpha() > 0;
        }
        EXPECT_GE(windows, 10);
    });
}

/// What the picture of a skyline shows away from its rounded ends: how many different heights its roofline reaches,
/// and how many columns show the sky through a window, clear with a roof above it and a wall below.
struct Roofline {
    int heights = 0;
    int windowColumns = 0;
};

// Reads the picture's pixels column by column, from the highest row down, as rows count upwards
// here. The sprite is one region of a shared atlas page, so its x and y are added throughout, and
// heights are taken from its lower edge.
Roofline ReadRoofline(const SpriteAtlas& atlas, const AtlasSprite& sprite) {
    constexpr int SEE_THROUGH = 64;  // Alpha below this lets the scene show.
    const Image& page = atlas.PageOf(sprite)->Pixels();
    std::set<int> heights;
    Roofline roofline;
    // Skips a sixth of the width at either end: a sprite 60 wide is read from column 10 up to and
    // including 49.
    for (int x = sprite.x + sprite.width / 6; x < sprite.x + sprite.width * 5 / 6; ++x) {
        // Stays -1 in a column with nothing opaque, which then counts as one height of its own.
        int top = -1;
        bool clearUnderRoof = false;
        bool window = false;
        for (int y = sprite.y + sprite.height - 1; y >= sprite.y; --y) {
            const bool opaque = page.At(x, y).a >= SEE_THROUGH;
            if (opaque && top < 0) {
                top = y - sprite.y;
            }
            // A window needs an opaque pixel, a clear one below it and an opaque one below that.
            // Read downwards, clear, solid, clear, solid, solid in a column five high gives top 3
            // and a window. Sky above the roof doesn't count, because top is not set yet, and
            // neither does a gap that runs down to the lower edge.
            window = window || (clearUnderRoof && opaque);
            clearUnderRoof = clearUnderRoof || (top >= 0 && !opaque);
        }
        heights.insert(top);
        // Adds one per column however many windows are stacked in it, so the total measures the
        // width of glass and not the number of windows.
        roofline.windowColumns += window;
    }
    roofline.heights = static_cast<int>(heights.size());
    return roofline;
}

// The scenes of the cloud save's status stand on a town, roofs and lit windows over the sky, and not on a blank band.
TEST(CloudSaveStatusPopups, StandTheirScenesOnATown) {
    const struct {
        const char* popup;
        const char* skyline;
    } cases[] = {
        {UIScreens::CLOUDSAVE_STATUS_POPUP, "Stage/Skyline"},
        {UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP, "Background/Skyline"},
        {UIScreens::CLOUDSAVE_REMINDER_POPUP, "Stage/Skyline"},
    };
    InFreshProcess([&] {
        ShippedPopups ui;
        const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Interface/Atlas");
        ASSERT_TRUE(atlas);
        for (const auto& [popup, skyline] : cases) {
            ui.Push<UIPopup>(popup);
            const AtlasSprite* picture = atlas->Find(SpriteName(ui, popup, skyline));
            // Comes before the picture is dereferenced, and names the popup whose skyline is not
            // in the atlas.
            ASSERT_NE(picture, nullptr) << popup;
            const Roofline town = ReadRoofline(*atlas, *picture);
            EXPECT_GE(town.heights, 5) << popup << ": roofs of several heights";
            // The threshold grows with the picture: one 300 wide has 200 columns read, and at
            // least 30 of them must show a window.
            EXPECT_GE(town.windowColumns, picture->width / 10) << popup << ": windows";
            Navigation::ClosePopup();
        }
    });
}

// Signed in to the phone's account already, the player switches the cloud save on by closing the invitation as well.
TEST(CloudSaveIntroductionPopup, ClosingItSignedInSwitchesTheCloudSaveOnOnceAndCountsTheShowing) {
    InFreshProcess([] {
        ShippedPopups ui;
        TarvoWebClient::InitAutomatically("zemlin_trekkers");
        BackendStandIn::Install();
        const RoutineHandle signIn = Auth::Init(false);
        // Sign-in is a routine that advances with the scene, so the scene is run until it ends.
        // The popup is pushed only after that, as this test is about a player who is signed in
        // already.
        ASSERT_TRUE(ui.scene.RunUntil([&] { return !signIn.IsRunning(); }));
        ASSERT_TRUE(Auth::isLoggedIn());
        CloudSave::Init();
        FlurryCalls calls;
        const std::string popup = UIScreens::CLOUDSAVE_INTRODUCTION_POPUP;
        ui.Push<UIPopup>(popup);
        EXPECT_EQ(ui.Text(popup, "SaveNow/Face/Label"), "Turn on");
        Press(ui, popup, "CloseButton");
        EXPECT_FALSE(ui.Shows(popup));
        EXPECT_EQ(UserSave::introductionPopupShownCount(), 1);
        // DateTime::Min() means never shown here as well.
        EXPECT_NE(OnboardingSave::lastShownCloudSaveIntroduction(), DateTime::Min());
        // Waits for the flag and for the login routine to end, so that the counts below are taken
        // once the switch-on has finished and a second report would be seen.
        EXPECT_TRUE(
            ui.scene.RunUntil([] { return UserSave::cloudSaveEnabled() && !CloudSave::loginRoutineInProgress(); }));
        // Everything is taken in one go and counted by name afterwards, which lets both events be
        // checked from the same list.
        const std::vector<zemlin::Sent> sent = calls.Take();
        const auto count = [&](std::string_view name) {
            return std::ranges::count_if(sent, [&](const zemlin::Sent& one) { return one.name == name; });
        };
        EXPECT_EQ(count("CloudSave Enabled"), 1);
        EXPECT_EQ(count("CloudSave Introduction Popup"), 1);
    });
}

// The player agrees to the phone's sign-in prompt; the popup can't be closed until the switch-on has ended.
TEST(CloudSaveDisabledStatusPopup, SwitchesTheCloudSaveOnAndClosesOnlyAfterTheCelebration) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        TarvoWebClient::InitAutomatically("zemlin_trekkers");
        BackendStandIn::Install();
        // The answer to the prompt is laid ready before TurnOn is pressed, as the sign-in asks for
        // it on its way.
        PhoneAccounts::AnswerGooglePrompt(PhoneAccounts::GoogleAccount{});
        // Starts opted out, so that the false read after the press shows that TurnOn cleared it.
        PreferencesSave::SetCloudSaveOptedOut(true);
        const std::string popup = UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP;
        const Ref<CloudSaveDisabledStatusPopup> disabled = ui.Push<CloudSaveDisabledStatusPopup>(popup);

        Press(ui, popup, "TurnOn");
        EXPECT_FALSE(PreferencesSave::cloudSaveOptedOut());
        // The back key proves something only while the routine is running, so the test stops here
        // if it is not.
        ASSERT_TRUE(disabled->authRoutineRunning());
        disabled->BackButtonPressed();
        EXPECT_TRUE(ui.Shows(popup));
        // The first switch-on celebrates first; the popup waits for that to be closed.
        ASSERT_TRUE(ui.scene.RunUntil([&] { return ui.Shows(UIScreens::CLOUDSAVE_CELEBRATION_POPUP); }));
        // A few more steps give a report that comes too early the time to appear; with the
        // celebration still open there must be none.
        ui.scene.Step(5);
        EXPECT_TRUE(calls.TakeParametersOf("CloudSave Enabled").empty());
        Navigation::GetScreenFromCache(UIScreens::CLOUDSAVE_CELEBRATION_POPUP)->Get<UIPopup>()->BackButtonPressed();
        std::vector<std::string> enabled;
        // The condition is asked again and again while the scene runs, and taking the calls
        // removes them. What each round finds is therefore kept in `enabled`, or it would be gone
        // by the time of the comparison.
        EXPECT_TRUE(ui.scene.RunUntil([&] {
            const std::vector<std::string> more = calls.TakeParametersOf("CloudSave Enabled");
            enabled.insert(enabled.end(), more.begin(), more.end());
            return !enabled.empty();
        }));
        EXPECT_EQ(enabled,
                  std::vector<std::string>{R"({"FromDisabledPopup":"NativeLoggedOut","Source":"FromDisabledPopup"})"});
        // The popup closes by itself once the switch-on has ended, though the back key could not
        // close it before.
        EXPECT_FALSE(ui.Shows(popup));
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_TRUE(UserSave::cloudSaveEnabled());
    });
}

}  // namespace
}  // namespace zemlin
