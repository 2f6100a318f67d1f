#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zemlin {

/// A strip of a list's ground over the list's foot, pinned by its bottom. Where its top would cut through a row of the
/// list, it reaches up to that row's top instead, so that every row above it shows whole.
class ListCollar : public Component {
public:
    static void Describe(TypeBuilder<ListCollar>& type);

    /// Sets its height again from where the list's rows stand now.
    void Fit();

private:
    void LateInFrame() override { Fit(); }

    Ref<Transform> _list;
    int _height = 0;  // its height as laid out, which it never goes under
};

}  // namespace zemlin
