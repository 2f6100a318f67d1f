#pragma once

#include <string>

#include "analytics/abtests/ABTestData.h"
#include "debug/testers/TesterSwitchCell.h"
#include "engine/runtime/Shared.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
}

namespace zemlin {

class SelectPopupButton;

namespace TScrollView {
class ScrollView;
}

/// A row of the A/B tester: one test, the payload to force on it, and a switch that forces it or lets the test's
/// own assignment hold again.
class ABTestTesterCellHelper : public TesterSwitchCell {
public:
    static void Describe(TypeBuilder<ABTestTesterCellHelper>& type);

    void Init(const ABTestData::ABTestDataItem& test);
    void PayloadSelected();
    void ToggleActive();

private:
    Ref<SelectPopupButton> _selectPayloadButton;
    Ref<Label> _selectPayloadText;
    ABTestData::ABTestDataItem _testDataItem;
};

/// "ABTestTesterPopup": the A/B tests that offer payloads to testers, each with its switch.
class ABTestTesterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<ABTestTesterPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;

private:
    class ABTestTesterListAdapter;

    Ref<SceneObject> _cellPrefab;
    Ref<TScrollView::ScrollView> _scrollView;
    Ref<SceneObject> _initializationInfo;
    Shared<ABTestTesterListAdapter> _adapter;
};

}  // namespace zemlin
