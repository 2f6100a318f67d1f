/*
 * Fills a popup panel with three title and subtitle pairs and evens out their font sizes.
 * `AddToSceneObject` copies a template, finds this component on the copy and places it; the owner
 * then passes six text keys to `SetText`, which fills and colours the labels and ends in
 * `AdjustFontSizes`. That step measures what each label shrank to and gives each group one common
 * size. An absent label or layout is passed over wherever it is used.
 */
#include "meta/missions/tutorial/TutorialMultilineLabelsHelper.h"

#include <algorithm>
#include <limits>

#include "data/texts/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "storage/logging/QuexDebug.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/VerticalLayout.h"

namespace zemlin {

ENGINE_REGISTER(TutorialMultilineLabelsHelper);

namespace {

// In the parent's space, and used only when the caller of `AddToSceneObject` gives no position.
constexpr Vec3 DEFAULT_POSITION{0, -60, 0};
/// Of a subtitle to its title.
constexpr float SUBTITLE_RATIO = 0.8f;

/// The smallest size that one of the labels came out at after fitting its text.
int SmallestFinalSize(std::span<const Ref<Label>> labels) {
    // A group with no labels returns this maximum, which reads as "did not shrink", so the other
    // group decides the sizes.
    int smallest = std::numeric_limits<int>::max();
    for (const Ref<Label>& label : labels) {
        if (label) {
            smallest = std::min(smallest, label->FinalFontSize());
        }
    }
    return smallest;
}

// The key is looked up only if the label exists.
void Show(const Ref<Label>& label, std::string_view key, Color color) {
    if (label) {
        label->SetText(Strings::Get(key));
        label->SetColor(color);
    }
}

}  // namespace

void TutorialMultilineLabelsHelper::Describe(TypeBuilder<TutorialMultilineLabelsHelper>& type) {
    type.Base<Component>()
        .Field("_label1Title", &TutorialMultilineLabelsHelper::_label1Title)
        .Field("_label1Subtitle", &TutorialMultilineLabelsHelper::_label1Subtitle)
        .Field("_label2Title", &TutorialMultilineLabelsHelper::_label2Title)
        .Field("_label2Subtitle", &TutorialMultilineLabelsHelper::_label2Subtitle)
        .Field("_label3Title", &TutorialMultilineLabelsHelper::_label3Title)
        .Field("_label3Subtitle", &TutorialMultilineLabelsHelper::_label3Subtitle)
        .Field("_verticalLayout", &TutorialMultilineLabelsHelper::_verticalLayout);
}

Ref<TutorialMultilineLabelsHelper> TutorialMultilineLabelsHelper::AddToSceneObject(SceneObject& parent,
                                                                                   Ref<SceneObject> panelTemplate,
                                                                                   std::optional<Vec3> position) {
    const Ref<SceneObject> panel = Instantiate(panelTemplate, Ref<Transform>(parent.Node()));
    const Ref<TutorialMultilineLabelsHelper> helper = panel->Get<TutorialMultilineLabelsHelper>();
    if (!helper) {
        QuexDebug::LogError("TutorialMultilineLabelsHelper is missing on the panel template " + panelTemplate->Name());
        return nullptr;
    }
    helper->SetupPosition(position.value_or(DEFAULT_POSITION));
    return helper;
}

void TutorialMultilineLabelsHelper::SetupPosition(Vec3 position) {
    Node().SetLocalPosition(position);
}

void TutorialMultilineLabelsHelper::SetText(std::string_view line1, std::string_view line2, std::string_view line3,
                                            std::string_view line4, std::string_view line5, std::string_view line6) {
    const Ref<ColorData> palette = ColorData::instance();
    Show(_label1Title, line1, palette->midnight);
    Show(_label1Subtitle, line2, palette->peacock);
    Show(_label2Title, line3, palette->midnight);
    Show(_label2Subtitle, line4, palette->peacock);
    Show(_label3Title, line5, palette->midnight);
    Show(_label3Subtitle, line6, palette->peacock);
    // Comes last because the fitted sizes depend on the texts just set.
    AdjustFontSizes();
}

void TutorialMultilineLabelsHelper::AdjustFontSizes() {
    const auto titles = Titles();
    const auto subtitles = Subtitles();
    // Both groups go back to their defaults before measuring; otherwise sizes reduced for an
    // earlier text would carry over to this one.
    SetFontSizes(titles, DEFAULT_FONT_SIZE_TITLE);
    SetFontSizes(subtitles, DEFAULT_FONT_SIZE_SUBTITLE);
    int titleSize = SmallestFinalSize(titles);
    int subtitleSize = SmallestFinalSize(subtitles);
    // Holds how far the ratio lies from 0.8, not the ratio itself. The defaults 16 and 20 give 0,
    // so both sizes stay.
    const float ratio = static_cast<float>(subtitleSize) / static_cast<float>(titleSize) - SUBTITLE_RATIO;
    constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    if (ratio < -epsilon) {
        // Titles at 20 over subtitles shrunk to 12 give -0.2, so the titles come down to 12 / 0.8
        // = 15.
        titleSize = RoundToInt(static_cast<float>(subtitleSize) / SUBTITLE_RATIO);  // The subtitles had to shrink.
    } else if (ratio > epsilon) {
        // Titles shrunk to 15 over subtitles at 16 give about 0.27, so the subtitles come down to
        // 15 * 0.8 = 12.
        subtitleSize = RoundToInt(static_cast<float>(titleSize) * SUBTITLE_RATIO);
    }
    // Labels that would have fitted at a larger size are brought down too, so that each group
    // looks alike.
    SetFontSizes(titles, titleSize);
    SetFontSizes(subtitles, subtitleSize);
    if (_verticalLayout) {
        // Aligned only now, when the labels have their final sizes.
        _verticalLayout->Align();
    }
}

void TutorialMultilineLabelsHelper::SetFontSizes(std::span<const Ref<Label>> labels, int size) {
    for (const Ref<Label>& label : labels) {
        if (label) {
            label->SetFontSize(size);
        }
    }
}

}  // namespace zemlin
