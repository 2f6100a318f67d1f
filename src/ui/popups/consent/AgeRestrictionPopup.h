#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "ui/popups/UIPopup.h"
#include "ui/popups/consent/ListElementHelper.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

class CenterOnChild;
class CharacterScreenController;
class UIButtonOverlayOff;

/// "AgeRestrictionPopup": the month and year of birth, on two spinning wheels, for the age gate. It cannot be
/// dismissed; its accept button is available only while both wheels show a real answer. A character stands beside it.
class AgeRestrictionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<AgeRestrictionPopup>& type);

    static constexpr int YEAR_START = 1900;
    static constexpr int YEAR_END = 2018;
    static constexpr int INITIAL_YEAR = 2000;  ///< The placeholder stands just before it.
    static constexpr char DEFAULT_VALUE_MONTH[] = "----";
    static constexpr char DEFAULT_VALUE_YEAR[] = "----";

    static bool IsValidDateTime(int year, int month);
    /// The first of that month, read back from "yyyyMM"; none for anything that is no such month.
    static std::optional<DateTime> TryParseDateTime(int year, int month);

    float screenOffset() const override { return 0; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;
    bool ShouldShowTopBar() const override { return false; }
    /// The question must be answered.
    void BackButtonPressed() override {}

    void AcceptClicked();
    void MonthArrowUpClicked();
    void MonthArrowDownClicked();
    void YearArrowUpClicked();
    void YearArrowDownClicked();

    const std::vector<Shared<ListContentElement>>& months() const { return _contentListMonth; }
    const std::vector<Shared<ListContentElement>>& years() const { return _contentListYear; }

private:
    static std::vector<Shared<ListContentElement>> BuildMonths();
    static std::vector<Shared<ListContentElement>> BuildYears();
    void SetUpWheel(Ref<TScrollView::ScrollView> listView, const std::vector<Shared<ListContentElement>>& list,
                    Ref<CenterOnChild>& centerOnChild);
    /// The centred entry's value, or the placeholder's.
    int CenteredValue(const Ref<CenterOnChild>& centerOnChild) const;
    void EvaluateSelection();
    void ArrowClicked(bool up, Ref<CenterOnChild> centerOnChild, const std::vector<Shared<ListContentElement>>& list,
                      Ref<TScrollView::ScrollView> listView);

    void LoadCharacter();
    void OnCharacterLoaded(Ref<CharacterScreenController> character);
    void PlaceCharacter();
    void DestroyCharacter();

    Ref<SceneObject> _ageCellPrefab;
    Ref<TScrollView::ScrollView> _listViewMonth;
    Ref<TScrollView::ScrollView> _listViewYear;
    Ref<Widget> _characterModelGuideWidget;
    Ref<UIButtonOverlayOff> _acceptButton;
    Ref<Label> _title;
    Ref<Label> _okLabel;

    std::vector<Shared<ListContentElement>> _contentListMonth;
    std::vector<Shared<ListContentElement>> _contentListYear;
    Ref<CenterOnChild> _centerOnChildMonth;
    Ref<CenterOnChild> _centerOnChildYear;
    Ref<CharacterScreenController> _character;
    bool _accepting = false;  ///< The last evaluation made the accept button available.
};

}  // namespace zemlin
