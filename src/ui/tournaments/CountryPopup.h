#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/countries/CountryData.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class CountryPopup;
class IManager;
class Layout;
struct TournamentChangedEventArgs;

namespace TScrollView {
class ScrollView;
}

/// A row of the country list: the country's name and flag, and a mark for the chosen country and for the one whose
/// tournament runs now.
class CountryCellController : public Component {
public:
    static void Describe(TypeBuilder<CountryCellController>& type);

    Ref<Label> countryName;
    Ref<Sprite> countryFlag;
    Ref<Sprite> statusSprite;
    std::string countryLocale;  ///< The lower-case code of the country shown.
    /// The list's cell that holds this row, for as long as both live.
    std::weak_ptr<TScrollView::Container> container;
};

/// Binds every country into the list.
class CountryListAdapter : public TScrollView::ListAdapter<Country> {
public:
    CountryListAdapter(std::vector<Country> countries, Ref<SceneObject> countryCell, Ref<CountryPopup> popup);

    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override;

private:
    Ref<SceneObject> _countryCell;
    Ref<CountryPopup> _popup;
};

/// "CountryPopup": the country whose tournament the player takes part in. A choice is stored at once and counts from
/// the new country's next tournament, which the popup asks for as it closes when the player has no score in the
/// running one or it is over.
class CountryPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CountryPopup>& type);

    static constexpr const char* STATUS_SELECTED = "icon_character_selected";
    static constexpr const char* STATUS_NEXT = "icon_timer";
    static constexpr const char* STATUS_RUNNING = "icon_character_owned";

    float screenOffset() const override { return -13; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void OnClickContainer(Ref<SceneObject> cell);

private:
    void UpdatePopupUI();
    void SelectCurrentCountry();
    Routine DelayedSelect();
    void TournamentChanged(const IManager& sender, const TournamentChangedEventArgs& args);

    Ref<TScrollView::ScrollView> _countryListView;
    Ref<SceneObject> _countryCell;
    Ref<Label> _popupTitle;
    Ref<Sprite> _currentCountryFlag;
    Ref<Label> _currentCountryName;
    Ref<Label> _infoText;
    Ref<Layout> _currentCountryLayout;
    Shared<CountryListAdapter> _adapter;
    bool _firstShow = true;
};

}  // namespace zemlin
