/*
 * Covers work on UTF-8 text: cutting and replacing, letter case, conversion to and from UTF-16,
 * and the Base64 and URL encodings. Malformed Unicode is replaced by U+FFFD, whereas malformed
 * Base64 throws.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Text::Trim("\u00A0\t voilà \u3000\n"), "voilà");  // The last byte of "à" is that of a no-break space.
    EXPECT_EQ(Text::Trim("##a#b#", "#"), "a#b");
    EXPECT_TRUE(Text::IsBlank("\u2003"));
    // A separator at the end leaves an empty last piece.
    EXPECT_THAT(Text::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Text::Split("", ','), ElementsAre(""));
    EXPECT_THAT(Text::SplitAtAny("-a:b--c", "-:", EmptyPieces::Drop), ElementsAre("a", "b", "c"));
    // The search goes on after the inserted text: aab replaces the first two letters, and the last
    // a is kept.
    EXPECT_EQ(Text::Replace("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
}

TEST(Text, KnowsLetterCaseBeyondAscii) {
    // ß stays, as its usual upper-case form, SS, is two letters.
    EXPECT_EQ(Text::ToUpper("ærø straße привет"), "ÆRØ STRAßE ПРИВЕТ");
    EXPECT_EQ(Text::ToTitle("éMILE o'hara-smith"), "Émile O'hara-Smith");
    EXPECT_TRUE(Text::EqualsIgnoringCase("ÆrØ", "æRø"));
    EXPECT_EQ(Text::HashIgnoringCase("ÆrØ"), Text::HashIgnoringCase("æRø"));
    EXPECT_LT(Text::CompareIgnoringCase("a", "B"), 0);
    EXPECT_GT(Text::CompareIgnoringCase("ab", "A"), 0);
}

TEST(Unicode, ConvertsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Unicode::ToUtf16("aø€😀"), u"aø€😀");
    EXPECT_EQ(Unicode::FromUtf16(u"aø€😀"), "aø€😀");
    // The length counts characters: these three take six bytes.
    EXPECT_EQ(Unicode::Prefix("aø€😀", 3), "aø€");
    EXPECT_EQ(Unicode::FromUtf16(std::u16string{0xD83D, 'x', 0xD83D}), "\uFFFDx\uFFFD");
    EXPECT_EQ(Unicode::Repaired("x\xFFy\xC3"), "x\uFFFDy\uFFFD");
    EXPECT_FALSE(Unicode::IsValid("\xC0\x80"));
}

TEST(Encodings, MatchTheirStandards) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), ToBytes(plain));
    }
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy"), ToBytes("foobar"));
    // In turn: padding missing, too much of it, data after it, and a character of the URL-safe
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z-8="}) {
        EXPECT_THROW(DecodeBase64(text), FormatError) << text;
    }
    EXPECT_EQ(EscapeUrl("a b+ø/~_"), "a%20b%2B%C3%B8%2F~_");
    // A plus stays a plus, and escapes that are not two hexadecimal digits pass through unchanged.
    EXPECT_EQ(UnescapeUrl("%c3%B8+%zz%4"), "ø+%zz%4");
}

}  // namespace
}  // namespace engine
