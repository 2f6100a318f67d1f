/*
 * Lists A/B tests in a scroll view and lets a tester force one of a test's payloads. Init picks
 * the tests and wraps them in an adapter, Show hands that adapter to the scroll view, and the
 * adapter fills a row's cell when the view asks for it. The cell reads the forced payload from
 * ABTestManager when it is filled and writes changes straight back, so the manager holds the
 * lasting state and the cell only mirrors it.
 */
#include "debug/testers/ABTestTesterPopup.h"

#include <algorithm>

#include "analytics/abtests/ABTestManager.h"
#include "engine/assets/BoundHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/lists/ScrollView.h"
#include "ui/popups/SelectPopupButton.h"

namespace zemlin {

ENGINE_REGISTER(ABTestTesterCellHelper);
ENGINE_REGISTER(ABTestTesterPopup);

class ABTestTesterPopup::ABTestTesterListAdapter : public TScrollView::ListAdapter<ABTestData::ABTestDataItem> {
public:
    ABTestTesterListAdapter(std::vector<ABTestData::ABTestDataItem> tests, Ref<SceneObject> cellPrefab)
        : ListAdapter(std::move(tests)), _cellPrefab(std::move(cellPrefab)) {}

    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override {
        // A container passed in is used again for another test; a new row is made from the prefab
        // only when there is none.
        if (!container) {
            container = MakeTesterRow<ABTestTesterCellHelper>(_cellPrefab);
        }
        // A measuring pass gets the row unfilled, which also spares the lookups and the picker
        // changes that Init makes.
        if (!isMeasurePass) {
            if (const Ref<ABTestTesterCellHelper> cell = TesterRowCell<ABTestTesterCellHelper>(*container)) {
                cell->Init(GetDataItem(dataIndex));
            }
        }
        return container;
    }

private:
    Ref<SceneObject> _cellPrefab;
};

void ABTestTesterCellHelper::Describe(TypeBuilder<ABTestTesterCellHelper>& type) {
    type.Base<TesterSwitchCell>()
        .Field("_selectPayloadButton", &ABTestTesterCellHelper::_selectPayloadButton)
        .Field("_selectPayloadText", &ABTestTesterCellHelper::_selectPayloadText)
        .Handler("PayloadSelected", &ABTestTesterCellHelper::PayloadSelected)
        .Handler("ToggleActive", &ABTestTesterCellHelper::ToggleActive);
}

void ABTestTesterCellHelper::Init(const ABTestData::ABTestDataItem& test) {
    // The cell keeps its own copy, because the two handlers run later and need the identifier
    // then.
    _testDataItem = test;
    SetTexts(test.debugTitle, test.identifier);
    if (!_selectPayloadButton) {
        return;
    }
    std::vector<BoundHandler>& handlers = _selectPayloadButton->onChange;
    // Init runs again whenever a row is reused, so the handler is added only if it is not there
    // yet; otherwise one choice would call PayloadSelected several times. The name must match the
    // one registered in Describe.
    if (std::ranges::none_of(handlers, [](const BoundHandler& each) { return each.handler == "PayloadSelected"; })) {
        handlers.push_back(BoundHandler{.target = Ref<Component>(this), .handler = "PayloadSelected"});
    }
    int selected = 0;
    _currentIconState = false;
    if (ABTestManager::HasDebugPayload(test.identifier)) {
        // The switch starts on only if the forced payload is among the test's own. With payloads
        // A, B and C and B forced, the search stops at offset 1, so the second item is selected.
        // With nothing forced, the first item is selected and the switch is off.
        const auto forced = std::ranges::find(test.debugPayload, ABTestManager::GetDebugPayload(test.identifier));
        if (forced != test.debugPayload.end()) {
            _currentIconState = true;
            selected = static_cast<int>(forced - test.debugPayload.begin());
        }
    }
    ShowSwitch(_currentIconState);
    _selectPayloadButton->SetItems(test.debugPayload, selected);
    if (_selectPayloadText) {
        _selectPayloadText->SetText(_selectPayloadButton->value());
    }
}

// A choice made while the switch is off is not sent to the manager; ToggleActive reads the picker
// when the switch goes on. A payload that is already forced is not set again.
void ABTestTesterCellHelper::PayloadSelected() {
    if (!_currentIconState || !_selectPayloadButton) {
        return;
    }
    const std::string& payload = _selectPayloadButton->value();
    if (payload != ABTestManager::GetDebugPayload(_testDataItem.identifier)) {
        ABTestManager::EnableDebugPayload(_testDataItem.identifier, payload);
    }
}

void ABTestTesterCellHelper::ToggleActive() {
    _currentIconState = !_currentIconState;
    ShowSwitch(_currentIconState);
    if (_currentIconState) {
        ABTestManager::EnableDebugPayload(_testDataItem.identifier,
                                          _selectPayloadButton ? _selectPayloadButton->value() : "");
    } else {
        ABTestManager::DisableDebugPayload(_testDataItem.identifier);
    }
}

void ABTestTesterPopup::Describe(TypeBuilder<ABTestTesterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_cellPrefab", &ABTestTesterPopup::_cellPrefab)
        .Field("_scrollView", &ABTestTesterPopup::_scrollView)
        .Field("_initializationInfo", &ABTestTesterPopup::_initializationInfo);
}

// Must run before Show, which does nothing without an adapter. Until the test manager is
// initialized, the notice is visible and the list stays empty.
void ABTestTesterPopup::Init() {
    const bool initialized = ABTestManager::isInitialized();
    if (_initializationInfo) {
        _initializationInfo->SetActive(!initialized);
    }
    std::vector<ABTestData::ABTestDataItem> tests;
    if (initialized) {
        for (const ABTestData::ABTestDataItem& test : ABTestData::testData()) {
            // A test needs a title to show and at least one payload to force, and must not be
            // disabled.
            if (!test.forceDisable && !test.debugTitle.empty() && !test.debugPayload.empty()) {
                tests.push_back(test);
            }
        }
    }
    _adapter = MakeShared<ABTestTesterListAdapter>(std::move(tests), _cellPrefab);
}

void ABTestTesterPopup::Show() {
    if (_scrollView && _adapter) {
        _scrollView->SetAdapter(_adapter);
    }
}

}  // namespace zemlin
