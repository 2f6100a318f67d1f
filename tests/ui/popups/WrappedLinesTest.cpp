#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "data/texts/LegalTextData.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/widgets/Label.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {
namespace {

std::size_t Letters(std::string_view line) {
    return Unicode::ToUtf32(line).size();
}

/// The word that a label leaves alone on its last wrapped line, under a line more than twice as long, or empty. A last
/// line that the text itself starts with a line feed is no such word.
std::string LoneWord(const Label& label) {
    const std::string shown = label.ReadableText();
    const std::size_t lastFeed = shown.rfind('\n');
    if (lastFeed == std::string::npos) {
        return {};
    }
    const std::string last = shown.substr(lastFeed + 1);
    const std::string& text = label.Text();
    if (last.find(' ') != std::string::npos || last.empty() ||
        (text.size() > last.size() && text.ends_with(last) && text[text.size() - last.size() - 1] == '\n')) {
        return {};
    }
    std::size_t longest = 0;
    bool couldBreakElsewhere = false;  // One word on each line ("Mystery" over "Box") has nowhere else to go.
    for (const auto line : std::views::split(shown, '\n')) {
        const std::string_view words(line.begin(), line.end());
        longest = std::max(longest, Letters(words));
        couldBreakElsewhere = couldBreakElsewhere || words.find(' ') != std::string_view::npos;
    }
    return couldBreakElsewhere && Letters(last) * 2 < longest ? last : std::string();
}

/// Fails for each label that shows in the object and leaves a word alone on its last line.
void ExpectNoLoneWords(const Ref<SceneObject>& shown, std::string_view language) {
    if (shown) {
        for (const Ref<Label>& label : shown->GetAll<Label>(Reach::Subtree)) {
            EXPECT_EQ(LoneWord(*label), "")
                << language << " " << label->Owner().Path() << ": " << label->ReadableText();
        }
    }
}

// No screen or popup, in any language, leaves a word alone on its last line under full ones ("Fly above the trains
// for" over "longer."): a player reads that as a text that ran out of room. Only what shows is looked at.
TEST(WrappedLines, NoScreenOrPopupLeavesAWordAloneOnItsLastLineInAnyLanguage) {
    // A fresh interface for each language, since screens and popups keep the texts that they were made with.
    for (const std::string_view shipped : {"en", "de", "fr", "es", "it", "pt-BR"}) {
        InFreshProcess([&] {
            ShippedPopups ui;
            const auto languages = Strings::languages();
            const auto language = std::ranges::find(languages, shipped, [](const Strings::StringsLanguage& each) {
                return std::string_view(each.locale->combined);
            });
            ASSERT_NE(language, languages.end()) << shipped;
            Strings::SetLanguage(&*language);
            // The legal texts (the consent popups) keep a language of their own.
            LegalTextData::instance()->SetLocale(shipped);
            StandMenuModelsIn(*ui.controller);
            const auto settle = [&] {
                for (int frame = 0; frame < 3; ++frame) {
                    ui.scene.Step();
                }
            };
            for (const std::string& name : UIScreens::SCREENS()) {
                Navigation::PushScreen(name);
                settle();
                ExpectNoLoneWords(Navigation::GetScreenFromCache(name), shipped);
            }
            Navigation::PushScreen(UIScreens::FRONT_SCREEN);
            settle();
            for (const std::string& name : UIScreens::POPUPS()) {
                if (name.find("Tester") != std::string::npos || name.starts_with("Debug")) {
                    continue;
                }
                Navigation::PushPopup(name);
                settle();
                ExpectNoLoneWords(Navigation::GetScreenFromCache(name), shipped);
                Navigation::DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
