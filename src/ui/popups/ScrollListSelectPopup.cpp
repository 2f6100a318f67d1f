#include "ui/popups/ScrollListSelectPopup.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ScrollListSelectPopup);

namespace {

constinit Ref<ScrollListSelectPopup> current;

}  // namespace

Ref<ScrollListSelectPopup> ScrollListSelectPopup::instance() {
    return current;
}

void ScrollListSelectPopup::WhenCreated() {
    current = Ref<ScrollListSelectPopup>(this);
}

void ScrollListSelectPopup::Initialize(const Choice& /*items*/, Callback<Choice> /*callback*/,
                                       const std::vector<std::string>& /*selectedKeys*/, bool /*multiSelect*/) {
    // TODO(ui): list the options, mark the selected ones, and answer with the choice when the popup closes
}

}  // namespace zemlin
