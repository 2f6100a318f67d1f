#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class VerticalLayout;

/// The three-line panel of the first-time popups: three titles, each over a subtitle, stacked by a layout. The
/// subtitles end at 80 % of the titles' size, whichever group had to shrink to fit.
class TutorialMultilineLabelsHelper : public Component {
public:
    static void Describe(TypeBuilder<TutorialMultilineLabelsHelper>& type);

    static constexpr int DEFAULT_FONT_SIZE_TITLE = 20;
    static constexpr int DEFAULT_FONT_SIZE_SUBTITLE = 16;

    /// A copy of the template under the parent, at `position` or at the default place; none, with a logged error, for
    /// a template without this component.
    static Ref<TutorialMultilineLabelsHelper> AddToSceneObject(SceneObject& parent, Ref<SceneObject> panelTemplate,
                                                               std::optional<Vec3> position = std::nullopt);

    void SetupPosition(Vec3 position);
    /// Each argument is a text key: a title, its subtitle, the next title, and so on.
    void SetText(std::string_view line1, std::string_view line2, std::string_view line3, std::string_view line4,
                 std::string_view line5, std::string_view line6);
    void AdjustFontSizes();
    static void SetFontSizes(std::span<const Ref<Label>> labels, int size);

    Ref<Label> _label1Title;
    Ref<Label> _label1Subtitle;
    Ref<Label> _label2Title;
    Ref<Label> _label2Subtitle;
    Ref<Label> _label3Title;
    Ref<Label> _label3Subtitle;
    Ref<VerticalLayout> _verticalLayout;

private:
    std::array<Ref<Label>, 3> Titles() const { return {_label1Title, _label2Title, _label3Title}; }
    std::array<Ref<Label>, 3> Subtitles() const { return {_label1Subtitle, _label2Subtitle, _label3Subtitle}; }
};

}  // namespace zemlin
