#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
}  // namespace engine

namespace zemlin {

/// Keeps a panel and its clip region on whole units, so that its text stays sharp.
class PanelPixelFix : public Component {
public:
    static void Describe(TypeBuilder<PanelPixelFix>& type);

    Ref<Panel> panel;

private:
    void LateInFrame() override;
};

}  // namespace zemlin
