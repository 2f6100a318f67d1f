#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Places its object's children in their order: when it starts, and whenever it is told to.
class ChildArranger : public Component {
public:
    static void Describe(TypeBuilder<ChildArranger>& type);

    void Reposition();

    bool skipsInactive = true;

protected:
    virtual void Arrange(const std::vector<Transform*>& children) = 0;

private:
    void WhenStarted() override;
};

}  // namespace engine
