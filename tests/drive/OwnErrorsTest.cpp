#include <gtest/gtest.h>

#include "drive/probes/OwnErrors.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"
#include "support/FreshProcess.h"

namespace zemlin::drive {
namespace {

TEST(OwnErrors, TellsAServersAnswerFromTheGamesOwnFailures) {
    const struct {
        const char* text;
        bool isAnswer;
    } cases[] = {
        {R"([WebClient] SendRequestAsync Failed: "http://127.0.0.1:4000/facebook/login" status: 404: Not Found)", true},
        {R"([WebClient] SendRequestAsync Failed: "http://127.0.0.1:4000/stats" status: 503: Service Unavailable)",
         true},
        {R"([WebClient] SendRequest Failed: "http://host/a" status: 500: )", true},
        // No answer came: a timeout, or an exception on the way.
        {R"([WebClient] SendRequestAsync Failed: "http://host/a" status: TimedOut)", false},
        {R"([WebClient] SendRequestAsync Failed: "http://host/a" exception: IoError: connection refused)", false},
        {R"([WebClient] SendRequestAsync Failed: "http://host/a" status: Done, IoError: reset)", false},
        // Only the whole line, from another sender or with more after it, is not the server's answer.
        {R"([Tournament] SendRequestAsync Failed: "http://host/a" status: 404: Not Found)", false},
        {R"(Saving failed after [WebClient] SendRequestAsync Failed: "http://host/a" status: 404: Not Found)", false},
        {"[WebClient] SendRequestAsync Failed: \"http://host/a\" status: 404: Not Found\nand then the save broke",
         false},
        {"", false},
    };
    for (const auto& [text, isAnswer] : cases) {
        EXPECT_EQ(OwnErrors::IsServersAnswer(text), isAnswer) << text;
    }
}

TEST(OwnErrors, CountsEveryErrorButTheServersAnswers) {
    InFreshProcess([] {
        OwnErrors::Listen();
        OwnErrors::Listen();  // Heard once all the same.
        Console::Error(R"([WebClient] SendRequestAsync Failed: "http://host/login" status: 404: Not Found)");
        Console::Warning("a warning is no error");
        EXPECT_EQ(OwnErrors::Count(), 0);
        EXPECT_EQ(OwnErrors::First(), "");

        Console::Error(R"([WebClient] SendRequestAsync Failed: "http://host/a" exception: IoError: refused)");
        Console::Exception(Error("broken\nsecond line"));
        // The same text as an exception is the game's own: the web client logs its answers as errors.
        Console::Exception(Error(R"([WebClient] SendRequestAsync Failed: "http://host/b" status: 404: Not Found)"));
        EXPECT_EQ(Console::ErrorCount(), 4);
        EXPECT_EQ(OwnErrors::Count(), 3);
        EXPECT_EQ(OwnErrors::First(),
                  R"([WebClient] SendRequestAsync Failed: "http://host/a" exception: IoError: refused)");
    });
}

}  // namespace
}  // namespace zemlin::drive
