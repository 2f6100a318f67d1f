#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/OrderedMap.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {

/// The popup "ScrollListSelectPopup": a list of options to pick one or several of.
class ScrollListSelectPopup : public UIPopup {
public:
    using Choice = OrderedMap<std::string, std::string>;  ///< Key to label.

    /// The popup while it is loaded; none before.
    static Ref<ScrollListSelectPopup> instance();

    /// Fills the shown popup; `callback` gets the chosen options when it closes.
    void Initialize(const Choice& items, Callback<Choice> callback, const std::vector<std::string>& selectedKeys,
                    bool multiSelect);

private:
    void WhenCreated() override;
};

}  // namespace zemlin
