/*
 * Checks how labels measure, wrap, shrink, cut and read their text, mostly through FinalText and
 * the sizes, without looking at pixels. Expected widths come from measuring sample strings in the
 * same font, so few numbers depend on its exact shapes. Labels are usually read straight after a
 * setter, with no frame in between, since the layout must be up to date by then.
 */
#include <random>

#include <gtest/gtest.h>

#include "Easel.h"
#include "engine/widgets/text/Font.h"
#include "support/CapturedConsole.h"

namespace engine {
namespace {

// Adds a label to the easel and leaves it there. Its width is that of the text on one line at font
// size 20, unless the text itself has breaks.
int WidthOf(Easel& easel, std::string_view text) {
    return easel.PutLabel(text, {}, TextOverflow::Resize)->Width();
}

TEST(Label, TakesItsSizeInsideTheCallThatSetsItsText) {
    Easel easel;
    const auto label = easel.PutLabel("0", {}, TextOverflow::Resize);
    const auto backing = easel.Put({}, {1, 1});
    // Anchored 5 units outside the label on the left and on the right, hence 10 wider.
    backing->AnchorTo(label->Node(), -5, 0, 5, 0);
    const float digit = label->PrintedSize().x;
    ASSERT_GT(digit, 8);

    label->SetText("0000\n0");
    EXPECT_NEAR(label->Width(), 4 * digit, 2);
    EXPECT_EQ(label->Height(), 40);
    EXPECT_EQ(backing->Width(), label->Width() + 10);

    const auto copy = Instantiate(label);
    EXPECT_EQ(copy->Size(), label->Size());
}

TEST(Label, KernsItsLetters) {
    Easel easel;
    // Both strings hold the same six letters, but the first has five pairs of A beside V and the
    // second only one. The 2 keeps rounding from passing for kerning.
    EXPECT_LT(WidthOf(easel, "AVAVAV") + 2, WidthOf(easel, "AAAVVV"));
}

TEST(Label, WrapsAtBlanksAndHyphensAndSplitsOnlyWhatIsTooLong) {
    Easel easel;
    // Room for six digits and a blank. A seventh digit is wider than the blank, so an unbroken row
    // of nine splits after six. Blanks at a break are dropped, a hyphen stays on its line, and
    // markup takes up no room.
    const int width = WidthOf(easel, "000 000");
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"000 000", "000 000"},
        {"000 000   000", "000 000\n000"},
        {"0000-0000", "0000-\n0000"},
        {"000000000", "000000\n000"},
        {"0\n\n0\n", "0\n\n0\n"},
        {"0000 [FF0000]0000[-] 0", "0000\n[FF0000]0000[-] 0"},
        {"", ""},
    };
    for (const auto& [text, wrapped] : cases) {
        const auto label = easel.PutLabel(text, {width, 1}, TextOverflow::ResizeHeight);
        EXPECT_EQ(label->FinalText(), wrapped);
        EXPECT_EQ(label->Height(), 20 * (1 + std::ranges::count(label->FinalText(), '\n'))) << text;
    }
}

TEST(Label, ShrinksOrCutsWhatDoesNotFit) {
    Easel easel;
    const int width = WidthOf(easel, "00000");
    const auto label = easel.PutLabel("0000000000", {width, 100}, TextOverflow::Shrink);
    // Ten digits in the width of five fit at half the font size. Shrinking comes before splitting
    // the word, though the height has room for more lines.
    EXPECT_EQ(label->FinalFontSize(), 10);
    EXPECT_EQ(label->FinalText(), "0000000000");

    label->SetOverflow(TextOverflow::Clamp);
    label->SetMaxLines(1);
    EXPECT_EQ(label->FinalFontSize(), 20);
    EXPECT_EQ(label->FinalText(), "00000");
    EXPECT_TRUE(label->IsCutShort());

    // A limit of 0 means none. The height then decides: lines take 20 each, so 59 holds two and
    // the third would need 60.
    label->SetMaxLines(0);
    label->SetText("0\n1\n2");
    label->SetHeight(59);
    EXPECT_EQ(label->FinalText(), "0\n1");

    label->SetSize(0, 0);
    // Even with no room at all, one letter stays.
    EXPECT_EQ(label->FinalText(), "0");
}

// A balanced label breaks into as many lines as a plain one, but of about one length, so that no word is left alone
// on a line of its own. What fits on one line, or does not fit at all, it leaves as a plain label would.
TEST(Label, BalancesItsLinesWhenAsked) {
    Easel easel;
    const int width = WidthOf(easel, "000 000 000");
    const struct {
        const char* text;
        int height;
        const char* plain;
        const char* balanced;
    } cases[] = {
        {"000 000 000 000", 100, "000 000 000\n000", "000 000\n000 000"},
        {"00 00 00 00 00 00 00", 100, "00 00 00 00\n00 00 00", "00 00 00 00\n00 00 00"},
        {"000 000", 100, "000 000", "000 000"},
        {"000 000 000 000", 20, "000 000 000", "000 000 000"},
    };
    // Seven pairs already break as evenly as they can, into four and three, so balancing leaves
    // them alone. At a height of 20 there is one line for four groups, so the text is cut as a
    // plain label would cut it.
    for (const auto& [text, height, plain, balanced] : cases) {
        const auto label = easel.PutLabel(text, {width, height}, TextOverflow::Clamp);
        EXPECT_EQ(label->FinalText(), plain) << text;
        label->SetBalanced(true);
        EXPECT_EQ(label->FinalText(), balanced) << text;
        EXPECT_EQ(label->FinalFontSize(), 20) << text;
    }
}

TEST(Label, PrintsBrokenMarkupAndInvalidBytesAsText) {
    Easel easel;
    const struct {
        const char* text;
        const char* readable;
    } cases[] = {
        {"[FF0000]a[00ff0080]b[-][-][-]c", "abc"},
        {"[u][c][sub][url=x]a[/url][/sub][/c][/u]", "a"},
        {"[FF00]a[GGGGGG][-FFFFF]", "[FF00]a[GGGGGG][-FFFFF]"},
        {"[url=a b", "[url=a b"},
        {"[[u]a]] [] [/] [", "[a]] [] [/] ["},
        {"a\xFF-\xE2", "a\uFFFD-\uFFFD"},
    };
    // A closing [-] too many is dropped without a trace. A byte that cannot start a character, or
    // a character cut off by the end of the text, reads as U+FFFD.
    for (const auto& [text, readable] : cases) {
        EXPECT_EQ(easel.PutLabel(text, {}, TextOverflow::Resize)->ReadableText(), readable);
    }
    easel.Step();

    const auto plain = easel.PutLabel("[u]a", {}, TextOverflow::Resize);
    plain->SetUsesMarkup(false);
    EXPECT_EQ(plain->ReadableText(), "[u]a");
}

TEST(Label, LosesNoLetterWhateverItIsGiven) {
    Easel easel;
    // "\xC3" is the first half of a two-byte character by itself, while the last piece is a whole
    // one.
    constexpr std::array PIECES = {"[", "]",  "[-]", "[u]", "[FF0000]", "[url=", "[sub]",
                                   " ", "\n", "-",   "W",   "\xC3",     "ø"};
    const auto withoutGaps = [](std::string text) {
        std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
        return text;
    };
    const auto label = easel.PutLabel("", {}, TextOverflow::ResizeHeight);
    // The generator keeps its default seed, so each run makes the same texts and a failure can be
    // repeated.
    std::minstd_rand random;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        while (random() % 20 != 0) {
            text += PIECES[random() % PIECES.size()];
        }
        label->SetOverflow(TextOverflow::ResizeHeight);
        label->SetText(text);
        label->SetWidth(random() % 60);
        // Wrapping may change blanks and line breaks but nothing else, so without them the two
        // texts must match, tags and broken bytes included.
        ASSERT_EQ(withoutGaps(label->FinalText()), withoutGaps(text));

        label->SetOverflow(TextOverflow::Clamp);
        label->SetHeight(random() % 60);
        // Clamping may drop an end of the text, but nothing from its middle.
        ASSERT_TRUE(withoutGaps(text).starts_with(withoutGaps(label->FinalText())));
        easel.Step();
    }
}

TEST(Label, FindsTheLinkUnderAPointAcrossLines) {
    Easel easel;
    const int width = WidthOf(easel, "000 000");
    const auto label =
        easel.PutLabel("000 [url=https://a.example/p]000 000[/url] 000", {width, 1}, TextOverflow::ResizeHeight);
    // LinkAt takes a point in the world. The text wraps into two centred lines, with y = 10 on the
    // first and -10 on the second, so the link covers the right of the first and the left of the
    // second.
    const auto linkAt = [&](float x, float y) { return label->LinkAt(label->Node().PointToWorld({x, y, 0})); };
    EXPECT_EQ(linkAt(-20, 10), "");
    EXPECT_EQ(linkAt(20, 10), "https://a.example/p");
    EXPECT_EQ(linkAt(-20, -10), "https://a.example/p");
    EXPECT_EQ(linkAt(20, -10), "");
    EXPECT_EQ(linkAt(20, 30), "");
}

TEST(Label, PrintsNothingInADamagedFont) {
    Easel easel;
    const CapturedConsole console;
    // PutLabel hands out whichever font the easel holds, so the swap comes first. The console is
    // already being captured when the font is made, and the complaint must come once, not with
    // each layout or frame.
    easel.font = Asset::Create<Font>(ToBytes("not a font"));
    const auto label = easel.PutLabel("Hello", {}, TextOverflow::Resize);
    easel.Step();
    EXPECT_EQ(label->Width(), 0);
    EXPECT_EQ(console.CountOf("damaged"), 1);
}

}  // namespace
}  // namespace engine
