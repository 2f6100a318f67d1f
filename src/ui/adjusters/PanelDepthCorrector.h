#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
}  // namespace engine

namespace zemlin {

/// Keeps a panel drawn just above the panel that holds it, once that one's depth has settled.
class PanelDepthCorrector : public Component {
public:
    static void Describe(TypeBuilder<PanelDepthCorrector>& type);

    ENGINE_NESTED_ENUM(Execute, Off = 0, OnEnable = 1, OnStart = 2, OnUpdate = 3, OnFixedUpdate = 4, OnLateUpdate = 5);

    void CorrectNow();

private:
    void WhenEnabled() override { CorrectAt(Execute::OnEnable); }
    void WhenStarted() override { CorrectAt(Execute::OnStart); }
    void EachFrame() override { CorrectAt(Execute::OnUpdate); }
    void EachFixedStep() override { CorrectAt(Execute::OnFixedUpdate); }
    void LateInFrame() override { CorrectAt(Execute::OnLateUpdate); }
    void CorrectAt(Execute moment) {
        if (_execute == moment) {
            CorrectNow();
        }
    }
    Routine CorrectNextFrame();

    Ref<Panel> _targetPanel;
    Execute _execute = Execute::Off;
};

}  // namespace zemlin
