/*
 * Lists the countries, marks the chosen one and the one whose tournament is running, and passes a
 * tapped choice to the tournament manager. Init gives the list an adapter, whose GetContainer
 * builds or refills rows and wires each new row's button to OnClickContainer. The rows read the
 * manager's country and tournament as they are filled, so a choice has to be stored first and the
 * list refilled afterwards. Hide asks the manager for a refresh, and TournamentChanged answers it
 * by deciding whether to fetch the next tournament at once.
 */
#include "ui/tournaments/CountryPopup.h"

#include "data/colors/GlobalColors.h"
#include "data/countries/CountryManager.h"
#include "data/texts/Strings.h"
#include "engine/assets/BoundHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRoot.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/CellLook.h"

namespace zemlin {

ENGINE_REGISTER(CountryCellController);
ENGINE_REGISTER(CountryPopup);

namespace {

constexpr int TITLE_FONT_SIZE = 23;

// Puts codes in one case for comparison, as OnClickContainer hands the manager an upper-case code.
std::string Lower(const std::string& code) {
    return Text::ToLower(code);
}

}  // namespace

void CountryCellController::Describe(TypeBuilder<CountryCellController>& type) {
    type.Base<Component>()
        .Field("countryName", &CountryCellController::countryName)
        .Field("countryFlag", &CountryCellController::countryFlag)
        .Field("statusSprite", &CountryCellController::statusSprite);
}

CountryListAdapter::CountryListAdapter(std::vector<Country> countries, Ref<SceneObject> countryCell,
                                       Ref<CountryPopup> popup)
    : ListAdapter(std::move(countries)), _countryCell(std::move(countryCell)), _popup(std::move(popup)) {}

Shared<TScrollView::Container> CountryListAdapter::GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                                bool /*isMeasurePass*/) {
    // Only a new row is built and wired. A recycled one comes in with its button already
    // connected, and wiring it again would make one tap call the handler twice.
    if (!container) {
        container = MakeShared<TScrollView::Container>(_countryCell);
        SceneObject& cell = *container->prefabInstance;
        cell.SetActive(true);  // The template waits switched off inside the popup.
        container->controlComponent = cell.GetInChildren<CountryCellController>();
        Ref<Button> button = cell.Get<Button>();
        if (!button) {
            button = cell.Add<Button>();
        }
        // The handler is found by name, so this string must match the one registered in
        // CountryPopup::Describe. The cell travels along as the argument, which tells the popup
        // which row was tapped.
        button->onClick.push_back(BoundHandler{.target = Ref<Component>(_popup.Get()),
                                               .handler = "OnClickContainer",
                                               .objectArgument = Ref<Object>(&cell)});
    }
    // The pointer form of any_cast gives null instead of throwing when the row holds no component
    // of exactly this type; such a row is returned unfilled.
    const auto* found = std::any_cast<Ref<CountryCellController>>(&container->controlComponent);
    const Ref<CountryCellController> cell = found ? *found : nullptr;
    if (!cell) {
        return container;
    }
    const Country& country = GetDataItem(dataIndex);
    SetText(cell->countryName, Strings::Get(country.displayNameID));
    if (cell->countryFlag) {
        cell->countryFlag->SetSpriteName(country.flag);
    }
    cell->countryLocale = country.countryCode;
    // Lets OnClickContainer get from the tapped cell back to its place in the list. Refreshed on
    // each fill, together with the country code.
    cell->container = container.Pointer();

    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    const std::string code = Lower(country.countryCode);
    const char* status = nullptr;
    bool chosen = false;
    // If SE is chosen while a DK tournament runs, the SE row gets STATUS_NEXT and the DK row
    // STATUS_RUNNING. Once the tournament is SE's too, or there is none, SE gets STATUS_SELECTED.
    // Other rows get no mark.
    if (manager && code == Lower(manager->country())) {
        chosen = true;
        status = !tournament || code == Lower(tournament->country()) ? CountryPopup::STATUS_SELECTED
                                                                     : CountryPopup::STATUS_NEXT;
    } else if (tournament && code == Lower(tournament->country())) {
        status = CountryPopup::STATUS_RUNNING;
    }
    if (cell->statusSprite) {
        // Set in both directions, as is the text colour below: a recycled row may still carry the
        // mark of the country it showed before.
        cell->statusSprite->SetEnabled(status != nullptr);
        if (status) {
            cell->statusSprite->SetSpriteName(status);
        }
    }
    if (cell->countryName) {
        cell->countryName->SetColor(chosen ? GlobalColors::COUNTRY_POPUP_SELECTED_CELL_TEXT_COLOUR.ToColor()
                                           : GlobalColors::COUNTRY_POPUP_NORMAL_CELL_TEXT_COLOUR.ToColor());
    }
    return container;
}

void CountryPopup::Describe(TypeBuilder<CountryPopup>& type) {
    type.Base<UIPopup>()
        .Field("_countryListView", &CountryPopup::_countryListView)
        .Field("_countryCell", &CountryPopup::_countryCell)
        .Field("_popupTitle", &CountryPopup::_popupTitle)
        .Field("_currentCountryFlag", &CountryPopup::_currentCountryFlag)
        .Field("_currentCountryName", &CountryPopup::_currentCountryName)
        .Field("_infoText", &CountryPopup::_infoText)
        .Field("_currentCountryLayout", &CountryPopup::_currentCountryLayout)
        .Handler("OnClickContainer", &CountryPopup::OnClickContainer);
}

void CountryPopup::Init() {
    // Built from the country list as it is at this moment; later changes of choice only refill the
    // rows.
    _adapter = MakeShared<CountryListAdapter>(CountryData::GetListOfCountries(), _countryCell, Ref<CountryPopup>(this));
    if (_countryListView) {
        _countryListView->SetAdapter(_adapter);
    }
    if (_popupTitle) {
        _popupTitle->SetText(Strings::Get("SETTINGS_POPUP_COUNTRY_TITLE"));
        _popupTitle->SetFontSize(TITLE_FONT_SIZE);
        _popupTitle->SetColor(PaletteColor(&ColorData::midnight));
    }
    if (_infoText) {
        _infoText->SetText(Strings::Get("SETTINGS_POPUP_COUNTRY_DESCRIPTION"));
        _infoText->SetColor(PaletteColor(&ColorData::peacock));
    }
    if (_currentCountryName) {
        _currentCountryName->SetColor(PaletteColor(&ColorData::peacock));
    }
}

void CountryPopup::Show() {
    UpdatePopupUI();
    if (_firstShow) {
        // The list has its size only after a frame.
        CoroutineUtil::StartCoroutine(DelayedSelect());
        _firstShow = false;
    } else {
        // From the second show on, the selection needs no frame of waiting.
        SelectCurrentCountry();
    }
}

void CountryPopup::UpdatePopupUI() {
    const Country country = CountryManager::instance().GetCurrentTournamentCountry();
    if (_currentCountryFlag) {
        _currentCountryFlag->SetSpriteName(country.flag);
    }
    SetText(_currentCountryName, Text::ToUpper(Strings::Get(country.displayNameID)));
    // Aligned last, so that the layout works with the new name and flag.
    Align(_currentCountryLayout);
}

Routine CountryPopup::DelayedSelect() {
    co_await NextFrame();
    SelectCurrentCountry();
}

void CountryPopup::SelectCurrentCountry() {
    if (_countryListView) {
        _countryListView->SetSelection(CountryManager::instance().GetCurrentCountryIndex(),
                                       TScrollView::ContainerPivot::Top, 0);
    }
}

void CountryPopup::OnClickContainer(Ref<SceneObject> cell) {
    const Ref<CountryCellController> controller = cell ? cell->GetInChildren<CountryCellController>() : nullptr;
    const Shared<IManager> manager = TopRunRoot::manager();
    // Nothing is stored or redrawn for a cell without its controller, or while there is no
    // manager.
    if (!controller || !manager) {
        return;
    }
    // Comes before the refill below, since GetContainer takes the marks from manager->country().
    manager->SetCountry(Text::ToUpper(controller->countryLocale));
    UpdatePopupUI();
    // Refilled from the clicked row, so that it keeps its place while every row shows the new marks.
    if (!_countryListView || !_adapter) {
        return;
    }
    if (const std::shared_ptr<TScrollView::Container> container = controller->container.lock()) {
        const Ref<Panel> panel = _countryListView->Owner().Get<Panel>();
        const float panelY = panel ? panel->Node().LocalPosition().y : 0;
        // The offset is the row's top measured from the panel's own position: a top of 300 with
        // the panel at 120 gives 180. Without a panel the top is used as it is.
        _countryListView->SetSelection(container->positionIndex, TScrollView::ContainerPivot::None,
                                       container->top - panelY);
    } else {
        // The clicked row's container is gone, so there is no place to keep and the current
        // country's index is used instead.
        _adapter->NotifyDataSetChanged(CountryManager::instance().GetCurrentCountryIndex());
    }
}

void CountryPopup::Hide() {
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        // Subscribed before the refresh is requested, so that an answer raised during the call
        // itself is not missed.
        manager->tournamentChanged.Add(this, &CountryPopup::TournamentChanged);
        manager->RefreshTournament();
    }
}

void CountryPopup::TournamentChanged(const IManager& /*sender*/, const TournamentChangedEventArgs& args) {
    const Shared<IManager> manager = TopRunRoot::manager();
    // The subscription stays in place for events that did not update the tournament; the first one
    // that did is handled and ends it.
    if (!manager || !args.tournamentWasUpdated) {
        return;
    }
    const Shared<ITournament> tournament = manager->tournament();
    // A new country replaces the running tournament at once only while the player has no score in it, or it is over.
    if (tournament && manager->country() != tournament->country() &&
        manager->nextTournamentFetchTime() < CDateTime::UtcNow() &&
        (manager->score() == 0 || tournament->hasResult())) {
        manager->FetchNextTournament();
    }
    // Removed whether or not a fetch was made, so one closing leads to one decision.
    manager->tournamentChanged.Remove(this, &CountryPopup::TournamentChanged);
}

}  // namespace zemlin
