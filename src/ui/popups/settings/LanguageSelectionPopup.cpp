/*
 * Fills the language list, ticks the current language and sends a picked one either to the saved
 * preferences or to the confirmation popup. Init pads the supported locales with empty entries and
 * gives them to the adapter, which binds each entry to a new or reused cell. A click brings the
 * cell's scene object to OnClickContainer, which reads the locale back from the cell's controller.
 * A different language is only left in ConfirmationPopup's static fields here; the switch itself
 * is not made in this code. The Game Center notice at the end is independent of the list.
 */
#include "ui/popups/settings/LanguageSelectionPopup.h"

#include "data/colors/GlobalColors.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/BoundHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "save/facades/PreferencesSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/popups/ConfirmationPopup.h"

namespace zemlin {

ENGINE_REGISTER(LanguageCellController);
ENGINE_REGISTER(LanguageSelectionPopup);
ENGINE_REGISTER(ConnectGameCenterPopup);

namespace {

constexpr float DESCRIPTION_BACKGROUND_ALPHA = 0.7f;

// Points at the locale held by the strings' language instead of copying it, so callers use the
// result at once and don't keep it. Null when there is no language or it has no locale, which each
// caller has to test.
const LocalizationManager::Locale* CurrentLocale() {
    const Strings::StringsLanguage* language = Strings::language();
    return language && language->locale ? &*language->locale : nullptr;
}

}  // namespace

void LanguageCellController::Describe(TypeBuilder<LanguageCellController>& type) {
    type.Base<Component>()
        .Field("_languageLabel", &LanguageCellController::_languageLabel)
        .Field("_statusSprite", &LanguageCellController::_statusSprite);
}

LanguageCellController::LanguageCellController()
    : _normalTextColor(GlobalColors::COUNTRY_POPUP_NORMAL_CELL_TEXT_COLOUR.ToColor()),
      _selectedTextColor(GlobalColors::COUNTRY_POPUP_SELECTED_CELL_TEXT_COLOUR.ToColor()) {}

// The locale must stay a by-value parameter: OnClickContainer passes a reference to this cell's
// own _locale, and the copy made for the call keeps the move below from reading the object it is
// writing.
void LanguageCellController::UpdateContent(std::optional<LocalizationManager::Locale> locale) {
    _locale = std::move(locale);
    // A reused cell may still show a language from its previous binding, so an empty entry has to
    // wipe the text and the tick.
    if (!_locale) {
        _selected = false;
        if (_languageLabel) {
            _languageLabel->SetText("");
        }
        if (_statusSprite) {
            _statusSprite->SetEnabled(false);
        }
        return;
    }
    const LocalizationManager::Locale* current = CurrentLocale();
    const std::string stored = PreferencesSave::language();
    // The tick needs the cell to hold the current locale and the saved choice to be empty or to
    // name it. With the game in "en", the "en" cell is ticked while nothing is saved or "en" is
    // saved. If "de" is saved, "en" loses the tick, and "de" doesn't get it either, as it isn't
    // the current locale.
    _selected = current && *current == *_locale && (stored.empty() || stored == _locale->combined);
    if (_languageLabel) {
        _languageLabel->SetText(_locale->nativeName);
        _languageLabel->SetColor(_selected ? _selectedTextColor : _normalTextColor);
    }
    if (_statusSprite) {
        _statusSprite->SetEnabled(_selected);
        if (_selected) {
            _statusSprite->SetSpriteName(SPRITENAME_SELECTED);
        }
    }
}

LanguageListAdapter::LanguageListAdapter(std::vector<std::optional<LocalizationManager::Locale>> locales,
                                         Ref<SceneObject> languageCell, Ref<LanguageSelectionPopup> languagePopup)
    : ListAdapter(std::move(locales)),
      _languageCell(std::move(languageCell)),
      _languagePopup(std::move(languagePopup)) {}

Shared<TScrollView::Container> LanguageListAdapter::GetContainer(Shared<TScrollView::Container> container,
                                                                 int dataIndex, bool /*isMeasurePass*/) {
    // The one-time setup happens only when the list brings no container to reuse. Done on every
    // call, it would append another click handler to the same button each time the cell is bound.
    if (!container) {
        container = MakeShared<TScrollView::Container>(_languageCell);
        SceneObject& cell = *container->prefabInstance;
        cell.SetActive(true);  // The template waits switched off inside the popup.
        container->controlComponent = cell.GetInChildren<LanguageCellController>();
        Ref<Button> button = cell.Get<Button>();
        if (!button) {
            button = cell.Add<Button>();
        }
        // The handler's name has to match the one registered in LanguageSelectionPopup::Describe,
        // so rename both together. The cell goes along as the argument because the container may
        // later be bound to another entry: the click then reads whatever locale the cell holds at
        // that moment.
        button->onClick.push_back(BoundHandler{.target = Ref<Component>(_languagePopup.Get()),
                                               .handler = "OnClickContainer",
                                               .objectArgument = Ref<Object>(&cell)});
    }
    // The cast has to name exactly the type stored at creation, since std::any_cast by value
    // throws std::bad_any_cast for another one. A null controller is skipped, and the container is
    // still returned.
    if (const auto cell = std::any_cast<Ref<LanguageCellController>>(container->controlComponent)) {
        cell->UpdateContent(GetDataItem(dataIndex));
    }
    return container;
}

void LanguageSelectionPopup::Describe(TypeBuilder<LanguageSelectionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_languageCell", &LanguageSelectionPopup::_languageCell)
        .Field("_languageListView", &LanguageSelectionPopup::_languageListView)
        .Field("_popupSubtitle", &LanguageSelectionPopup::_popupSubtitle)
        .Field("_popupTitle", &LanguageSelectionPopup::_popupTitle)
        .Handler("OnClickContainer", &LanguageSelectionPopup::OnClickContainer);
}

void LanguageSelectionPopup::Init() {
    std::vector<std::optional<LocalizationManager::Locale>> entries;
    if (const Ref<LocaleData> data = LocaleData::instance()) {
        entries.assign(data->supportedLocales.begin(), data->supportedLocales.end());
    }
    // Five locales get two empty entries to reach seven, and seven or more get none. Without
    // LocaleData the list consists of seven empty cells.
    while (static_cast<int>(entries.size()) < MINIMUM_CELLS) {
        entries.emplace_back();
    }
    _adapter = MakeShared<LanguageListAdapter>(std::move(entries), _languageCell, Ref<LanguageSelectionPopup>(this));
    if (_languageListView) {
        _languageListView->SetAdapter(_adapter);
    }
}

void LanguageSelectionPopup::Show() {
    const Ref<ColorData> colors = ColorData::instance();
    if (_popupTitle) {
        _popupTitle->SetText(Strings::Get("SETTINGS_POPUP_LANGUAGE_TITLE"));
        if (colors) {
            _popupTitle->SetColor(colors->midnight);
        }
    }
    if (_popupSubtitle) {
        const LocalizationManager::Locale* current = CurrentLocale();
        // With no current locale the subtitle is set to an empty string, so no text from the
        // template or an earlier showing remains.
        _popupSubtitle->SetText(current ? current->nativeName : std::string());
        if (colors) {
            _popupSubtitle->SetColor(colors->peacock);
        }
    }
}

void LanguageSelectionPopup::OnClickContainer(Ref<SceneObject> cell) {
    const Ref<LanguageCellController> controller = cell ? cell->GetInChildren<LanguageCellController>() : nullptr;
    // The padding cells can be clicked too; they hold no locale and end here.
    if (!controller || !controller->locale()) {
        return;
    }
    const LocalizationManager::Locale& picked = *controller->locale();
    const LocalizationManager::Locale* current = CurrentLocale();
    // The current language needs no question. The preference is saved before the cell is updated
    // because UpdateContent reads it back to decide on the tick: a cell that was unticked because
    // another language was saved now gets it.
    if (current && current->combined == picked.combined) {
        PreferencesSave::SetLanguage(picked.combined);
        controller->UpdateContent(picked);
        return;
    }
    // The request travels through static fields, so both are written before the push, ready for
    // the confirmation popup to read.
    ConfirmationPopup::requestedLocale = picked;
    ConfirmationPopup::variant = ConfirmationPopupVariant::LanguageSelection;
    Navigation::PushPopup(UIScreens::CONFIRMATION_POPUP);
}

void ConnectGameCenterPopup::Describe(TypeBuilder<ConnectGameCenterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_descriptionLabel", &ConnectGameCenterPopup::_descriptionLabel)
        .Field("_titleLabel", &ConnectGameCenterPopup::_titleLabel)
        .Field("_okButtonLabel", &ConnectGameCenterPopup::_okButtonLabel)
        .Field("_descriptionBackground", &ConnectGameCenterPopup::_descriptionBackground)
        .Handler("OkButtonPressed", &ConnectGameCenterPopup::OkButtonPressed);
}

void ConnectGameCenterPopup::Init() {
    if (_descriptionLabel) {
        _descriptionLabel->SetText(Strings::Get("CONNECT_GAMECENTER_DESCRIPTION"));
    }
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get("CONNECT_GAMECENTER_TITLE"));
    }
    if (_okButtonLabel) {
        _okButtonLabel->SetText(Strings::Get("OK"));
    }
    const Ref<ColorData> colors = ColorData::instance();
    // The texts are already set at this point, so without ColorData the popup still reads
    // correctly and only keeps its template colours.
    if (!colors) {
        return;
    }
    if (_descriptionBackground) {
        _descriptionBackground->SetHasGradient(true);
        _descriptionBackground->SetGradientTop(colors->sky);
        _descriptionBackground->SetGradientBottom(colors->scooter);
        // The gradient brings the colours; the base colour is white and adds only the alpha of
        // 0.7.
        _descriptionBackground->SetColor(Color{1, 1, 1, DESCRIPTION_BACKGROUND_ALPHA});
    }
    if (_titleLabel) {
        _titleLabel->SetColor(colors->midnight);
    }
    if (_descriptionLabel) {
        _descriptionLabel->SetColor(colors->peacock);
    }
}

void ConnectGameCenterPopup::OkButtonPressed() {
    Navigation::ClosePopup();
}

}  // namespace zemlin
