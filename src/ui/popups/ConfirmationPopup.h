#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/texts/Locale.h"
#include "engine/reflect/Enum.h"
#include "engine/widgets/Label.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {

ENGINE_ENUM(ConfirmationPopupVariant, NotSet = 0, QuitApplication = 1, CancelRun = 2, ContactSupport = 3,
            OpenPrivacyPolicy = 4, LanguageSelection = 5);

/// The texts and the two answers of one question.
struct ConfirmationPopupVariantObject {
    std::string titleText;
    std::function<std::string()> getDescriptionText;
    std::string greenButtonText;
    std::string redButtonText;
    std::function<void()> greenButtonAction;
    std::function<void()> redButtonAction;
};

/// The two-button question: quit the game, leave the run, open the support or privacy page, switch the language.
/// A caller sets `variant` (and, for a language, `requestedLocale`) and then pushes "ConfirmationPopup".
class ConfirmationPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<ConfirmationPopup>& type);

    static constexpr char LEGACY_PRIVACY_POLICY_POPUP_NAME[] = "PrivacyPolicyPopup";

    /// What the next showing asks; nothing resets it.
    static inline ConfirmationPopupVariant variant = ConfirmationPopupVariant::NotSet;
    /// The language that the player picked, for `LanguageSelection`.
    static inline std::optional<LocalizationManager::Locale> requestedLocale;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void ClosePopup() override;

    void GreenClicked();
    void RedClicked();

private:
    void CreateInstance();
    void SetVariants();
    /// Logs and closes for a variant that the table lacks, but not for `NotSet`.
    bool IsVariantValid();
    /// The picked language's own name in the palette's `royale`.
    static std::string GetLanguageDescriptionText();
    /// The way out stands where the template has the green button, the answer that carries the question out where it
    /// has the red one, whichever colour each takes.
    void PlaceAnswers(const ConfirmationPopupVariantObject& shown);

    /// The answer that only closes the question.
    static void CloseQuestion();

    // The answers that carry something out.
    static void Quit();
    static void CancelRun();
    static void ContactSupport();
    static void OpenPrivacyPolicy();
    static void ChangeLanguage();

    static inline Ref<ConfirmationPopup> _instance;

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _greenButtonText;
    Ref<Label> _redButtonText;
    Ref<SceneObject> _greenButton;
    Ref<SceneObject> _redButton;
    Vec3 _wayOutPlace{};
    Vec3 _carryOutPlace{};
    std::map<ConfirmationPopupVariant, ConfirmationPopupVariantObject> _confirmationPopupVariants;
};

}  // namespace zemlin
