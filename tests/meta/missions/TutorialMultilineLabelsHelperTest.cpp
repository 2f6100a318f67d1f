/*
 * Checks how the helper settles one font size for the titles and another for the subtitles when
 * some labels are too narrow. The fixture builds a panel that carries the helper, PutLabel adds
 * shrinking labels to it, and WidthFor finds by trial a width that forces a given size. The test
 * hands six such labels to the helper, calls AdjustFontSizes and reads the sizes back.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/text/Font.h"
#include "meta/missions/tutorial/TutorialMultilineLabelsHelper.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

constexpr const char* TEXT = "Swipe to dodge";
constexpr int ROOMY = 300;

class LabelsPanel : public testing::Test {
protected:
    LabelsPanel() {
        Display::SetSize(WidgetRoot::STANDARD_WIDTH, WidgetRoot::STANDARD_HEIGHT);
        panel = scene.Add<WidgetRoot>()->Owner().AddChild("Panel").Add<Panel>();
        helper = panel->Owner().Add<TutorialMultilineLabelsHelper>();
    }

    Ref<Label> PutLabel(int width) {
        const Ref<Label> label = panel->Owner().AddChild("Label").Add<Label>();
        label->SetFont(font);
        label->SetSize(width, 30);
        label->SetOverflow(TextOverflow::Shrink);
        label->SetFontSize(20);
        label->SetText(TEXT);
        return label;
    }

    /// The narrowest width at which the text still comes out at that size when asked for `asked`.
    int WidthFor(int size, int asked) {
        const Ref<Label> probe = PutLabel(ROOMY);
        probe->SetFontSize(asked);
        // The scan goes down from ROOMY one unit at a time, so the first match it returns is the
        // widest width that gives the size.
        for (int width = ROOMY; width > 0; --width) {
            probe->SetWidth(width);
            if (probe->FinalFontSize() == size) {
                return width;
            }
        }
        ADD_FAILURE() << "no width gives " << size;
        return ROOMY;
    }

    TestScene scene;
    Ref<Font> font = Asset::Create<Font>(Files::Read("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"));
    Ref<Panel> panel;
    Ref<TutorialMultilineLabelsHelper> helper;
};

TEST_F(LabelsPanel, KeepsTheSubtitlesAtFourFifthsOfTheTitles) {
    // In the first row the subtitles fit at 14, and 14 / 0.8 = 17.5 is rounded to 18, so the
    // titles shrink although they would fit at 20. In the second the titles fit at 15 and pull the
    // subtitles down to 12.
    const struct {
        int titleFits;
        int subtitleFits;
        int title;
        int subtitle;
    } cases[] = {{20, 14, 18, 14}, {15, 16, 15, 12}, {20, 16, 20, 16}};
    for (const auto& row : cases) {
        const int titleWidth = WidthFor(row.titleFits, 20);
        const int subtitleWidth = WidthFor(row.subtitleFits, 16);
        helper->_label1Title = PutLabel(ROOMY);
        helper->_label2Title = PutLabel(titleWidth);
        helper->_label3Title = PutLabel(ROOMY);
        helper->_label1Subtitle = PutLabel(ROOMY);
        helper->_label2Subtitle = PutLabel(ROOMY);
        helper->_label3Subtitle = PutLabel(subtitleWidth);
        helper->AdjustFontSizes();
        // Label 1 has room to spare, so its size shows that the narrow second title decides for
        // the other titles too.
        EXPECT_EQ(helper->_label1Title->FontSize(), row.title) << row.titleFits << " " << row.subtitleFits;
        EXPECT_EQ(helper->_label3Subtitle->FontSize(), row.subtitle) << row.titleFits << " " << row.subtitleFits;
    }
}

}  // namespace
}  // namespace zemlin
