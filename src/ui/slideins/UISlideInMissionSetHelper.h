#pragma once

#include <string>

#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

/// The banner of a finished mission set and of a finished daily word, which pays a mystery box or coins. A set beyond
/// the storyline pays a super mystery box; before that the banner shows the multiplier that the set has raised.
class UISlideInMissionSetHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInMissionSetHelper>& type);

    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;
    /// The coins that the next daily-word banner shows. The banner may be showing meanwhile.
    void NewCoinAmount(int amount);
    void NewCoinAmount(const std::string& amount);

private:
    void WhenCreated() override;

    Ref<Label> line1;
    Ref<Label> lineReward;
    Ref<SceneObject> superMysteryBox;
    Ref<SceneObject> mysteryBox;
    Ref<Sprite> coinIcon;
    Ref<Label> coinLabel;
    Ref<Layout> _layout;
    Ref<Layout> _coinLayout;
    int _missionsInStoryLineSet = 0;
};

}  // namespace zemlin
