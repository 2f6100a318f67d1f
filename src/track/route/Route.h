#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class RouteBuilder;

ENGINE_ENUM(RouteType, None = 0, Default = 1);

/// A track that the runner can be on, laid ahead of it by the route's builder.
// TODO(track): the builder, the runner's entry and exit, and their events
class Route : public Component {
public:
    // TODO(track): each kind of route answers its own builder
    /// Lays the route's chunks.
    virtual RouteBuilder& Builder() const;
    virtual RouteType Type() const = 0;
};

}  // namespace zemlin
