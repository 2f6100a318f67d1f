/*
 * Sends messages through the Log categories and QuexDebug and compares what CapturedConsole
 * recorded. Tests that depend on settings install their own through LogManager first, since that
 * instance is shared. The rest covers level filtering, prefixes and the two ways of splitting long
 * text.
 */
#include <gmock/gmock.h>

#include "storage/logging/Log.h"
#include "storage/logging/LogManager.h"
#include "storage/logging/QuexDebug.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

class Logging : public testing::Test {
protected:
    // Raises the printing threshold so the provoked errors do not clutter the output;
    // CapturedConsole still records them.
    Logging() { Console::SetMildestPrinted(ConsoleKind::Exception); }

    /// Settings with only this entry, under a key that is nobody's.
    static Shared<LogSettings> Install(const LogCategorySettings& entry) {
        const auto settings = MakeShared<LogSettings>();
        settings->Categories["Stale"] = MakeShared<LogCategorySettings>(entry);
        settings->Categories["Gone"] = MakeShared<LogCategorySettings>();
        // The table is rebuilt inside this same object, so callers can inspect the result through
        // the returned handle.
        LogManager::Instance().SetSettings(settings);
        return settings;
    }
};

TEST_F(Logging, RebuildsTheTableAndFiltersByLevel) {
    // The entry is found by its categoryClassName, not by the key "Stale", and moves to "Json".
    const auto settings = Install({.categoryClassName = "JsonLogCategory", .logLevel = 3, .hideStackLevel = 1});
    EXPECT_EQ(settings->Categories.size(), 14u);
    EXPECT_EQ(settings->GetLogLevel("Json"), 3);
    EXPECT_FALSE(settings->HasLogLevel("Gone"));

    CapturedConsole console;
    for (int level = 2; level <= 4; ++level) {
        Log::Json().LogErrorFormat(level, "level {0}", level);
        // No argument matches {9}, so this also shows that a dropped message causes no formatting
        // error.
        Log::Analytics().LogErrorFormat(level, "unwanted {9}");
    }
    // Must be an ASSERT, because the next lines index both entries.
    ASSERT_THAT(console.Texts(ConsoleKind::Error), ElementsAre("Json - level 2", "Json - level 3"));
    EXPECT_NE(console.Entries()[0].stackTrace, "");
    EXPECT_EQ(console.Entries()[1].stackTrace, "");
}

TEST_F(Logging, TakesALiteralZeroForALevel) {
    CapturedConsole console;
    // A literal 0 is also a null pointer constant, so it could be taken for the format of the
    // overload without a level.
    Log::Json().LogErrorFormat(0, "with {0}", "level");
    Log::Json().LogErrorFormat("without {0}", "level");
    EXPECT_THAT(console.Texts(ConsoleKind::Error), ElementsAre("Json - with level", "Json - without level"));
}

TEST_F(Logging, KeepsAPrefixThatWasEmptiedOnPurpose) {
    Install({.categoryText = "Pool", .hasInitializedMessagePrefix = true});
    EXPECT_EQ(Log::PoolManager().MessagePrefix(), "");
}

TEST_F(Logging, CutsLongStringsAtLineFeeds) {
    const std::string line(400, 'x');
    // 768 characters stay whole, and so do 800 without a line feed. The 805 of the last case are
    // cut at the first line feed, which is dropped, leaving 400 and 404.
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {{line + "\n" + line.substr(33), {line + "\n" + line.substr(33)}},
                 {line + line, {line + line}},
                 {line + "\n" + line + "\nend", {line, line + "\nend"}}};
    for (const auto& [text, pieces] : cases) {
        CapturedConsole console;
        Log::Default().LogLongString(0, text);
        EXPECT_EQ(console.Texts(ConsoleKind::Message), pieces);
    }
}

TEST_F(Logging, WritesHugeMessagesInPartsThatJoinUpAgain) {
    const auto textWith = [](std::size_t length, std::size_t lineFeedAt = 0, std::size_t blankAt = 1) {
        std::string text(length, 'x');
        text[lineFeedAt] = '\n';
        text[blankAt] = ' ';
        return text;
    };
    // A part holds at most 15500 characters. A line feed at 5001 is preferred to the later blank,
    // but one at 5000 comes too early, so the cut falls behind the blank at 9000.
    const struct {
        std::string text;
        std::vector<std::size_t> lengths;
    } cases[] = {{textWith(40000), {15500, 15500, 9000}},
                 {textWith(15501, 5000, 9000), {9001, 6500}},
                 {textWith(15501, 5001, 9000), {5002, 10499}}};
    for (const auto& [text, lengths] : cases) {
        CapturedConsole console;
        QuexDebug::Log(text);
        std::vector<std::size_t> written;
        std::string joined;
        for (const std::string& message : console.Texts(ConsoleKind::Message)) {
            // Each message starts with a heading line that is not part of the text.
            const std::string body = message.substr(message.find('\n') + 1);
            written.push_back(body.size());
            joined += body;
        }
        EXPECT_EQ(written, lengths);
        EXPECT_EQ(joined, text);
    }
}

}  // namespace
}  // namespace zemlin
