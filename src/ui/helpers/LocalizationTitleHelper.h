#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// A title and a subtitle that show their texts in the player's language whenever they appear.
class LocalizationTitleHelper : public Component {
public:
    static void Describe(TypeBuilder<LocalizationTitleHelper>& type);

private:
    void WhenEnabled() override;

    Ref<Label> _title;
    Ref<Label> _subTitle;
    std::string _titleStringId;
    std::string _subTitleStringId;
    int _titleStringIdIndex = 0;  ///< Only the content tools read these two.
    int _subTitleStringIdIndex = 0;
};

}  // namespace zemlin
