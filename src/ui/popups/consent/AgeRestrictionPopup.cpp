/*
 * Asks for the month and year of birth on two wheels and registers the date once it can be parsed.
 * Init builds the entries and the wheels, and the entries carry numeric values, with NO_VALUE for
 * the placeholders. The answer is not stored: CenteredValue reads it from the centred cell for the
 * accept button, the arrows and the final click alike. Show subscribes to the wheels' events and
 * requests a 3D character, which arrives later through a callback; Hide undoes both, so the
 * callback has to cope with a popup that is already hidden.
 */
#include "ui/popups/consent/AgeRestrictionPopup.h"

#include <algorithm>

#include "data/catalogues/CharacterId.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/MonthNames.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/Layers.h"
#include "foundation/frames/Timer.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/buttons/ButtonText.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/lists/ScrollView.h"
#include "ui/popups/characters/CharacterPopup.h"

namespace zemlin {

ENGINE_REGISTER(AgeRestrictionPopup);

namespace {

using TScrollView::ContainerPivot;

constexpr int MONTHS_IN_A_YEAR = 12;
// Exactly the size of the year list: 1900 to 2018 are 119 years, and the placeholder makes 120.
constexpr int YEAR_CAPACITY = 120;

// The character's place beside the wheels, from the guide widget's point on the 3D camera's near plane.
constexpr Vec3 CHARACTER_NUDGE{-5.5f, 5, 0};
constexpr Vec3 CHARACTER_TURN{9, -162, 0};
constexpr Vec3 CHARACTER_SCALE{13, 13, 13};
constexpr float CHARACTER_DEPTH = 1;

// Entries are shared, so the popup's list and the wheel's cells can refer to the same object;
// ArrowClicked compares them by identity.
Shared<ListContentElement> Entry(std::string content, int value) {
    return MakeShared<ListContentElement>(ListContentElement{std::move(content), value, {}});
}

// Finds the placeholder by its text. It is at index 0 among the months and at 100 among the years,
// after 1900 to 1999. A list without it gives 0, its first entry.
int IndexOfPlaceholder(const std::vector<Shared<ListContentElement>>& list, std::string_view placeholder) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry->content == placeholder; });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

void AgeRestrictionPopup::Describe(TypeBuilder<AgeRestrictionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_ageCellPrefab", &AgeRestrictionPopup::_ageCellPrefab)
        .Field("_listViewMonth", &AgeRestrictionPopup::_listViewMonth)
        .Field("_listViewYear", &AgeRestrictionPopup::_listViewYear)
        .Field("_characterModelGuideWidget", &AgeRestrictionPopup::_characterModelGuideWidget)
        .Field("_acceptButton", &AgeRestrictionPopup::_acceptButton)
        .Field("_title", &AgeRestrictionPopup::_title)
        .Field("_okLabel", &AgeRestrictionPopup::_okLabel)
        .Handler("AcceptClicked", &AgeRestrictionPopup::AcceptClicked)
        .Handler("MonthArrowUpClicked", &AgeRestrictionPopup::MonthArrowUpClicked)
        .Handler("MonthArrowDownClicked", &AgeRestrictionPopup::MonthArrowDownClicked)
        .Handler("YearArrowUpClicked", &AgeRestrictionPopup::YearArrowUpClicked)
        .Handler("YearArrowDownClicked", &AgeRestrictionPopup::YearArrowDownClicked);
}

std::optional<DateTime> AgeRestrictionPopup::TryParseDateTime(int year, int month) {
    // The padding gives the parser its fixed six digits: 1987 and 4 become "198704", which is
    // April 1987. Month 13 would give "198713", which is no month, so the result is empty.
    return DateTime::TryParsePattern(Format("{0:0000}{1:00}", year, month), "yyyyMM");
}

bool AgeRestrictionPopup::IsValidDateTime(int year, int month) {
    return TryParseDateTime(year, month).has_value();
}

std::vector<Shared<ListContentElement>> AgeRestrictionPopup::BuildMonths() {
    std::vector<Shared<ListContentElement>> months{Entry(DEFAULT_VALUE_MONTH, ListContentElement::NO_VALUE)};
    // The names follow the culture of the legal texts, from which the title and the button's label
    // are taken too.
    const Culture& culture = Strings::GetLegalCultureInfo();
    int value = 1;
    for (int month = 1; month <= MONTHS_IN_A_YEAR; ++month) {
        const std::string_view name = AbbreviatedMonthName(culture, month);
        if (!name.empty()) {
            // The value advances just when a name is added. With twelve names it equals the
            // month's number, and as the placeholder holds index 0, it equals the entry's index as
            // well. Lowering the name first brings "JAN" and "jan" to the same "Jan".
            months.push_back(Entry(Text::ToTitle(Text::ToLower(name)), value++));
        }
    }
    return months;
}

std::vector<Shared<ListContentElement>> AgeRestrictionPopup::BuildYears() {
    std::vector<Shared<ListContentElement>> years;
    years.reserve(YEAR_CAPACITY);
    for (int year = YEAR_START; year <= YEAR_END; ++year) {
        // The placeholder goes in between 1999 and 2000, at index 100, so 2000 is at 101 and 2018
        // at 119. The wheel thus starts close to likely years instead of at 1900.
        if (year == INITIAL_YEAR) {
            years.push_back(Entry(DEFAULT_VALUE_YEAR, ListContentElement::NO_VALUE));
        }
        years.push_back(Entry(std::to_string(year), year));
    }
    return years;
}

void AgeRestrictionPopup::SetUpWheel(Ref<TScrollView::ScrollView> listView,
                                     const std::vector<Shared<ListContentElement>>& list,
                                     Ref<CenterOnChild>& centerOnChild) {
    // An unset list view leaves centerOnChild null. The code that uses the wheels checks for that,
    // and CenteredValue then reports NO_VALUE.
    if (!listView) {
        return;
    }
    // An existing component is reused and one is added just when it is missing. The reference
    // parameter is the popup's own member, so this also stores it for later.
    centerOnChild = listView->Owner().Get<CenterOnChild>();
    if (!centerOnChild) {
        centerOnChild = listView->Owner().Add<CenterOnChild>();
    }
    listView->SetAdapter(MakeShared<ListContentElementAdapter>(list, _ageCellPrefab, listView, centerOnChild,
                                                               std::string(DEFAULT_VALUE_MONTH)));
    // The month's placeholder serves both wheels, which works because both constants are "----".
    // If they differed, the search in the year list would find nothing and the wheel would start
    // at index 0, the year 1900.
    listView->SetSelection(IndexOfPlaceholder(list, DEFAULT_VALUE_MONTH), ContainerPivot::Center, 0);
    listView->Recenter();
}

void AgeRestrictionPopup::Init() {
    _contentListMonth = BuildMonths();
    _contentListYear = BuildYears();
    SetUpWheel(_listViewMonth, _contentListMonth, _centerOnChildMonth);
    SetUpWheel(_listViewYear, _contentListYear, _centerOnChildYear);
    if (_title) {
        _title->SetText(Strings::GetLegal("AgeRestrictionTitle"));
        // Without a palette instance the title keeps the colour it has.
        if (const Ref<ColorData> colors = ColorData::instance()) {
            _title->SetColor(colors->midnight);
        }
    }
    if (_okLabel) {
        _okLabel->SetText(Strings::GetLegal("AgeRestrictionOk"));
    }
    // Comes last because it reads both wheels. While they rest on their placeholders, it makes the
    // accept button unavailable.
    EvaluateSelection();
}

int AgeRestrictionPopup::CenteredValue(const Ref<CenterOnChild>& centerOnChild) const {
    if (!centerOnChild) {
        return ListContentElement::NO_VALUE;
    }
    // Follows the centred object to its helper, then to its entry and its value. A gap anywhere on
    // the way counts as unanswered, just like the placeholder.
    const Ref<SceneObject> centred = centerOnChild->selectedObject();
    const Ref<ListElementHelper> helper = centred ? centred->GetInChildren<ListElementHelper>() : nullptr;
    return helper && helper->element() ? helper->element()->value : ListContentElement::NO_VALUE;
}

void AgeRestrictionPopup::EvaluateSelection() {
    // Both halves are judged together: a year of 1990 with the month still on its placeholder does
    // not make the button available.
    _accepting = IsValidDateTime(CenteredValue(_centerOnChildYear), CenteredValue(_centerOnChildMonth));
    if (_acceptButton) {
        if (_accepting) {
            _acceptButton->GoToNormalState();
        } else {
            _acceptButton->GoToNotAvailableState();
        }
    }
    // Refreshed after the button's state has changed, so that the text can follow the new state.
    if (const Ref<ButtonText> text = _okLabel ? _okLabel->Owner().Get<ButtonText>() : nullptr) {
        text->Refresh();
    }
}

void AgeRestrictionPopup::Show() {
    for (const Ref<CenterOnChild>& wheel : {_centerOnChildMonth, _centerOnChildYear}) {
        if (wheel) {
            // Both events lead to the same evaluation, so the button is also brought up to date
            // when the centred entry is selected again.
            wheel->selectedObjectChanged.Add(this, &AgeRestrictionPopup::EvaluateSelection);
            wheel->selectedObjectReselected.Add(this, &AgeRestrictionPopup::EvaluateSelection);
        }
    }
    LoadCharacter();
}

// Removes exactly the subscriptions that Show added; if they stayed, showing the popup again would
// add them a second time.
void AgeRestrictionPopup::Hide() {
    for (const Ref<CenterOnChild>& wheel : {_centerOnChildMonth, _centerOnChildYear}) {
        if (wheel) {
            wheel->selectedObjectChanged.Remove(this, &AgeRestrictionPopup::EvaluateSelection);
            wheel->selectedObjectReselected.Remove(this, &AgeRestrictionPopup::EvaluateSelection);
        }
    }
    DestroyCharacter();
}

// Moves a wheel one entry on. Up means a higher index, so a later month or year: from the
// placeholder between 1999 and 2000, up leads to 2000 and down to 1999.
void AgeRestrictionPopup::ArrowClicked(bool up, Ref<CenterOnChild> centerOnChild,
                                       const std::vector<Shared<ListContentElement>>& list,
                                       Ref<TScrollView::ScrollView> listView) {
    if (!centerOnChild || !listView || list.empty()) {
        return;
    }
    const int centred = CenteredValue(centerOnChild);
    // Looked up by value, not by text. If no cell is centred, the value is NO_VALUE, so the step
    // starts from the placeholder.
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry->value == centred; });
    int index = static_cast<int>(found - list.begin()) + (up ? 1 : -1);
    const int count = static_cast<int>(list.size());
    if (listView->infinite()) {
        // An endless wheel wraps around. The month list has 13 entries with twelve names, so going
        // up from index 12 leads to 0, the placeholder, and going down from 0 leads to 12.
        index = index >= count ? 0 : index < 0 ? count - 1 : index;
    }
    // On a wheel with ends, a step past the first or last entry does nothing.
    if (index < 0 || index >= count) {
        return;
    }
    const Ref<ListElementHelper> cell = list[index]->helper;
    // A cell can show another entry by now, so the helper counts just if it still holds this one.
    // Otherwise the wheel scrolls to the index, which needs no cell.
    if (cell && cell->element() == list[index]) {
        centerOnChild->CenterOnTransform(cell->Node(), false);
    } else {
        listView->SmoothScrollToIndex(index, ContainerPivot::Center, {});
    }
}

void AgeRestrictionPopup::MonthArrowUpClicked() {
    ArrowClicked(true, _centerOnChildMonth, _contentListMonth, _listViewMonth);
}

void AgeRestrictionPopup::MonthArrowDownClicked() {
    ArrowClicked(false, _centerOnChildMonth, _contentListMonth, _listViewMonth);
}

void AgeRestrictionPopup::YearArrowUpClicked() {
    ArrowClicked(true, _centerOnChildYear, _contentListYear, _listViewYear);
}

void AgeRestrictionPopup::YearArrowDownClicked() {
    ArrowClicked(false, _centerOnChildYear, _contentListYear, _listViewYear);
}

void AgeRestrictionPopup::AcceptClicked() {
    // The wheels are read and parsed again here, without relying on _accepting from the last
    // evaluation.
    if (const std::optional<DateTime> birthday =
            TryParseDateTime(CenteredValue(_centerOnChildYear), CenteredValue(_centerOnChildMonth))) {
        AgeRestriction::RegisterUserBirthday(*birthday);
        Navigation::CloseActivePopups(UIScreens::AGE_RESTRICTION_POPUP);
    } else {
        QuexDebug::LogError("[AgeRestrictionPopup] Input is invalid", this);
    }
    // Asked after the birthday has been registered, so that the answer can take it into account.
    if (AgeRestriction::shouldShowBehaviouralAdsConsentPopup() && Navigation::IsInstanced()) {
        Navigation::PushPopup(UIScreens::CONSENT_POPUP);
    }
}

void AgeRestrictionPopup::LoadCharacter() {
    // Without a factory the popup simply has no character; the question itself does not depend on
    // it.
    if (const Ref<CharacterModelPreviewFactory> factory = CharacterModelPreviewFactory::Instance()) {
        factory->GetSimpleScreenModel(CharacterId::slick, 0, {this, &AgeRestrictionPopup::OnCharacterLoaded});
    }
}

void AgeRestrictionPopup::OnCharacterLoaded(Ref<CharacterScreenController> character) {
    if (!character) {
        return;
    }
    if (!isActive()) {
        // Hidden before the model came.
        Destroy(Ref<Object>(&character->Owner()));
        return;
    }
    // If the popup was hidden and shown again during loading, two models can arrive. The earlier
    // one is destroyed first, as nothing would refer to it once _character is overwritten.
    DestroyCharacter();
    _character = character;
    const Ref<SceneObject> anchor = CharacterPopup::TutorialPopupAnchor();
    if (!anchor) {
        QuexDebug::LogWarning("[AgeRestrictionPopup] No anchor for the character", this);
        // The model is kept but not shown. It is already in _character, so Hide still destroys it.
        character->Owner().SetActive(false);
        return;
    }
    Transform& model = character->Node();
    model.SetParent(Ref<Transform>(&anchor->Node()), Keep::LocalPlacement);
    SetLayerRecursively(model.Owner(), Layers::Instance()._3DGUI);  // The layer that the menus' 3D camera draws.
    model.SetLocalPosition({});
    model.SetLocalEuler({});
    model.SetLocalScale({1, 1, 1});
    character->SetFreeze(0);
    // The popup may be hidden before the next frame, which is why PlaceCharacter checks _character
    // again.
    Timer::ExecuteNextFrame({this, &AgeRestrictionPopup::PlaceCharacter});
}

void AgeRestrictionPopup::PlaceCharacter() {
    if (!_character || !_characterModelGuideWidget || !Navigation::Camera2DNormal() || !Navigation::Camera3D()) {
        return;
    }
    // The guide widget belongs to the 2D camera and the model to the 3D one, so the position is
    // carried over by way of the screen point they share.
    Vec3 screenPoint = Navigation::Camera2DNormal()->WorldToScreen(_characterModelGuideWidget->Node().Position());
    // The depth from the 2D camera means nothing to the 3D camera, so it is replaced by the
    // distance at which the model should stand.
    screenPoint.z = CHARACTER_DEPTH;
    Transform& model = _character->Node();
    model.SetPosition(Navigation::Camera3D()->ScreenToWorld(screenPoint));
    // The nudge is added in the parent's space, after the world position is set; the other way
    // round, SetPosition would overwrite it.
    model.SetLocalPosition(model.LocalPosition() + CHARACTER_NUDGE);
    model.SetLocalEuler(CHARACTER_TURN);
    model.SetLocalScale(CHARACTER_SCALE);
}

// Destroys the whole scene object, not just its controller, and clears the reference, so a
// repeated call does nothing.
void AgeRestrictionPopup::DestroyCharacter() {
    if (_character) {
        Destroy(Ref<Object>(&_character->Owner()));
    }
    _character = nullptr;
}

void AgeRestrictionPopup::LoseFocus() {
    if (_character) {
        // The model is just switched off, not destroyed, so GainFocus can show it again without
        // loading it.
        _character->Owner().SetActive(false);
    }
}

void AgeRestrictionPopup::GainFocus() {
    if (_character) {
        _character->Owner().SetActive(true);
        _character->SetFreeze(0);
    }
}

}  // namespace zemlin
