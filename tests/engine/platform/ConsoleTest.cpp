/*
 * Tests the console log, background threads and the opening of links. The three meet in their
 * handling of failure: an exception thrown by a listener or a thread ends up as a console entry
 * and does not end the program. Error counts are compared as absolute numbers, so a test relies on
 * a console that starts empty. CapturedConsole gives access to the entries written while it lives.
 */
#include <future>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/platform/Launcher.h"
#include "engine/platform/Threads.h"
#include "engine/runtime/Errors.h"
#include "support/CapturedConsole.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Console, DescribesAnExceptionWithItsCausesAndItsContext) {
    const CapturedConsole console;
    // The cause travels inside the exception, and the text must name both, outermost first.
    Console::Exception(FormatError("Bad save.", std::make_exception_ptr(EndOfStreamError("Too short."))), &console);

    EXPECT_THAT(console.Texts(ConsoleKind::Exception),
                ElementsAre("FormatError: Bad save.\n  caused by EndOfStreamError: Too short."));
    EXPECT_EQ(console.Entries()[0].context, console.Handle());
    EXPECT_EQ(Console::ErrorCount(), 1);
}

TEST(Console, KeepsAStackTraceModeForEachKind) {
    const CapturedConsole console;
    Console::SetTraceMode(ConsoleKind::Message, StackTraceMode::None);
    Console::Message("quiet");
    Console::Warning("traced");

    EXPECT_EQ(console.Entries()[0].stackTrace, "");
    EXPECT_NE(console.Entries()[1].stackTrace, "");
}

TEST(Console, SurvivesAListenerThatWritesAndThrows) {
    Console::AddListener([](const ConsoleEntry&) {
        // Writes from within a listener. Were this warning handed to the same listener again, it
        // would recurse; the count of 1 shows that it is not.
        Console::Warning("heard");
        throw Error("broken listener");
    });
    Console::Message("once");
    EXPECT_EQ(Console::Count(ConsoleKind::Warning), 1);
    EXPECT_EQ(Console::Count(ConsoleKind::Exception), 1);
}

TEST(Console, LosesNothingFromSeveralThreads) {
    const CapturedConsole console;
    // Limits what is printed, not what is recorded: the messages are milder than an error, yet all
    // 4 * 200 = 800 must be counted.
    Console::SetMildestPrinted(ConsoleKind::Error);
    for (int thread = 0; thread < 4; ++thread) {
        Threads::Start("writer", [] {
            for (int line = 0; line < 200; ++line) {
                Console::Message("line");
            }
        });
    }
    Threads::JoinAll();
    EXPECT_EQ(console.CountOf("line"), 800);
}

TEST(Threads, QuittingStopsAndJoinsEvenThoseStartedMeanwhile) {
    static std::promise<void> stop;
    static std::atomic<bool> lateOneRan = false;
    const auto work = [] {
        // Blocks until the stop callback given to Start sets the promise, so JoinAll has to call
        // that callback before it waits.
        stop.get_future().wait();
        // Begins while JoinAll is already waiting for the worker. The sleep keeps it running after
        // the worker has finished, so a join over a list taken at the start would miss it.
        Threads::Start("late", [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            lateOneRan = !Threads::IsMain();
            throw Error("logged, not fatal");
        });
    };
    const ThreadHandle worker = Threads::Start("worker", work, [] { stop.set_value(); });
    EXPECT_FALSE(worker.WaitFor(0.01));

    Threads::JoinAll();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(lateOneRan);
    EXPECT_EQ(Console::ErrorCount(), 1);
}

TEST(Launcher, OpensOnlyLinksOfKnownSchemes) {
    static std::vector<std::string> opened;
    Launcher::SetLinkOpener([](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url :
         {"HTTPS://a.example/?b=1&c", "file:///etc/passwd", "--help", "", " http://a", "mailto:a@b"}) {
        // Compares through string_view because comparing two char pointers would compare
        // addresses.
        const bool known = url == std::string_view("HTTPS://a.example/?b=1&c") || url == std::string_view("mailto:a@b");
        EXPECT_EQ(Launcher::OpenLink(url), known ? Launcher::LinkOutcome::Opened : Launcher::LinkOutcome::Refused)
            << url;
    }
    // The opener gets the accepted links unchanged, capitals included, and is not called for a
    // refused one.
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example/?b=1&c", "mailto:a@b"));
}

// A device where nothing takes a link says so, so that the player can be told where it leads.
TEST(Launcher, TellsOfALinkThatNothingCouldOpen) {
    Launcher::SetLinkOpener([](const std::string& /*url*/) { return false; });
    EXPECT_EQ(Launcher::OpenLink("https://a.example/"), Launcher::LinkOutcome::Unopened);
    // The scheme is judged before the opener is asked, so this is Refused and not Unopened.
    EXPECT_EQ(Launcher::OpenLink("file:///etc/passwd"), Launcher::LinkOutcome::Refused);
}

}  // namespace
}  // namespace engine
