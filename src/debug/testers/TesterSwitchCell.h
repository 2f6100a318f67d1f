#pragma once

#include <any>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "ui/lists/Container.h"

namespace engine {
class Label;
}

namespace zemlin {

/// A row of a tester's list: a title, a line under it, and an on/off switch drawn by two icons.
class TesterSwitchCell : public Component {
public:
    static void Describe(TypeBuilder<TesterSwitchCell>& type);

    bool isOn() const { return _currentIconState; }

protected:
    void SetTexts(const std::string& title, const std::string& description);
    /// Shows the on icon or the off one.
    void ShowSwitch(bool on);
    void HideSwitch();

    bool _currentIconState = false;

private:
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<SceneObject> _offIcon;
    Ref<SceneObject> _onIcon;
};

/// A list cell made from a tester's row template, which waits switched off, with the row's cell component kept for
/// binding it again.
template <class Cell>
Shared<TScrollView::Container> MakeTesterRow(const Ref<SceneObject>& prefab) {
    auto container = MakeShared<TScrollView::Container>(prefab);
    container->prefabInstance->SetActive(true);
    container->controlComponent = container->prefabInstance->template GetInChildren<Cell>();
    return container;
}

/// The cell component of a row that `MakeTesterRow` made.
template <class Cell>
Ref<Cell> TesterRowCell(const TScrollView::Container& container) {
    return std::any_cast<Ref<Cell>>(container.controlComponent);
}

}  // namespace zemlin
