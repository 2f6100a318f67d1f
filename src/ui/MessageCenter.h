#pragma once

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The scene's one message centre: it only makes itself known, so that others can find it.
class MessageCenter : public Component {
public:
    static void Describe(TypeBuilder<MessageCenter>& type);

    /// The registered one, or else the scene's; none, with a log line, when the scene has none.
    static Ref<MessageCenter> instance();
    /// Whether one has registered, without searching.
    static bool IsInstanced() { return static_cast<bool>(_instance); }

private:
    void WhenCreated() override;

    static inline constinit Ref<MessageCenter> _instance;
};

}  // namespace zemlin
