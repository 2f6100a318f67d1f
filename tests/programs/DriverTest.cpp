/*
 * Runs the driver on short scripts and checks its exit status, its messages and what the game
 * inside it notices. Most tests use `witnessed-driver`, whose output also tells of touches, keys,
 * focus and quitting, so a whole run can be compared as one line of text. Time in these scripts is
 * counted in frames, 60 to the second unless `--fps` says otherwise, which makes exact frame
 * numbers and positions possible. State passes from one launch to another where both are given the
 * same data folder.
 */
#include <csignal>
#include <cstring>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Image.h"
#include "engine/runtime/text/Text.h"
#include "support/ChildProgram.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

ProgramOutcome Witnessed(std::string script, std::vector<std::string> options = {}) {
    return Drive(std::move(script), std::move(options), "witnessed-driver");
}

// Trims before joining, so the final line end leaves no separator: "a\nb\n" becomes "a; b". A
// failed run is reported here, and its output is still returned for the caller to compare.
std::string OneLine(const ProgramOutcome& outcome) {
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return Text::Replace(Text::Trim(outcome.output), "\n", "; ");
}

TEST(Driver, EndsWithTheStatusThatFitsAndNamesTheLine) {
    // clang-format off
    const struct { const char* script; int status; const char* message; } cases[] = {
        {"# nothing\n\nwait 1  # second\nexpect frame == 60.0\nexpect focus == true", 0, ""},
        {"until frame >= 30 within 0.5\nexpect frame == 30", 0, ""},
        {"do note \"two words\"\nexpect note.a == \"two words\"\nexpect note.b != 3", 0, ""},
        {"quit\nnever read", 0, ""},
        {"wait 0\nexpect frame > 0", 1, "line 2: Expected frame > 0, but it is 0."},
        {"until frame > 30 within 0.5", 1, "line 1: Expected frame > 30 within 0.5 s, but it is 30."},
        {"expect note.a < 1", 1, "but it is none"},
        {"tap Nobody", 1, "line 1: There is no active object 'Nobody'."},
        {"do throw-soon\nwait 0.2\nwait 1\nwait 1", 1, "line 3: An exception escaped"},
        {"do leave\nwait 1", 1, "line 2: The game has quit."},
        {"suspend\nswipe up", 1, "line 2: The game is suspended."},
        {"screenshot /dev/null/a.png", 1, "line 1: "},
        {"wait 1\n\njump", 2, "line 3: Unknown command 'jump'."},
        {"wait", 2, "line 1: A word is missing. Write: wait SECONDS"},
        {"wait -1", 2, "'-1' is no number"},
        {"wait nan", 2, "'nan' is no number"},
        {"wait 1 2", 2, "'2' is one word too many"},
        {"tap 270 480", 2, "'270' is no number from 0 to 1"},
        {"record a.webp 0", 2, "A frame rate is a whole number from 1, not '0'."},
        {"monkey 1 -3", 2, "A seed is a whole number, not '-3'."},
        {"monkey 1 99999999999", 2, "not '99999999999'"},
        {"tap \"Open", 2, "never closed"},
        {"swipe sideways", 2, "Known: down left right up."},
        {"print mood", 2, "Unknown probe 'mood'"},
        {"do magic", 2, "Unknown name 'magic'"},
        {"expect frame = 1", 2, "Unknown comparison '='"},
        {"expect frame < soon", 2, "needs a number"},
    };
    // clang-format on
    for (const auto& [script, status, message] : cases) {
        const ProgramOutcome outcome = Witnessed(script);
        EXPECT_EQ(outcome.status, status) << script << "\n" << outcome.errors;
        // The empty message of the passing rows is found in every string, so for them only the
        // status is tested.
        EXPECT_THAT(outcome.errors, HasSubstr(message)) << script;
    }
}

TEST(Driver, ChecksAFileWholeBeforeRunningAnyOfIt) {
    const ScratchFolder folder;
    Files::WriteText(folder / "a.drive", "print objects\r\nwiat 1\r\n");
    const ProgramOutcome outcome = ChildProgram({"zemlin-drive", {folder / "a.drive"}}).Wait();
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, HasSubstr("a.drive, line 2: Unknown command 'wiat'"));
}

TEST(Driver, GesturesReachComponentsAsTouchesAndKeys) {
    // Positions are fractions of the 400x800 screen with y growing upwards, so `tap 0.25 0.75`
    // lands on 100,600. A swipe covers a quarter of the screen: 100 across or 200 up. The drag of
    // 0.05 s takes three frames, hence three moves of 100. In the last case 0.1 s makes 6 frames,
    // and the 5 s spent suspended add none.
    const std::pair<const char*, const char*> cases[] = {
        {"tap 0.25 0.75", "began 100,600; ended 100,600"},
        {"double-tap", "began 200,400; ended 200,400; began 200,400; ended 200,400"},
        {"swipe left", "began 200,400; moved 100,400; ended 100,400"},
        {"swipe up", "began 200,400; moved 200,600; ended 200,600"},
        {"drag 0 0 0.75 0 0.05", "began 0,0; moved 100,0; moved 200,0; moved 300,0; ended 300,0"},
        {"key escape\nkey h\nkey h", "Escape; H; H"},
        {"wait 0.1\nsuspend\nwait 5\nresume\nprint frame", "unfocused; paused; resumed; focused; frame=6"},
    };
    for (const auto& [script, seen] : cases) {
        EXPECT_EQ(OneLine(Witnessed(script, {"--size", "400x800"})),
                  std::string("started 400x800; ") + seen + "; quitting");
    }
}

TEST(Driver, TapsAnObjectWhereItsCameraShowsIt) {
    const std::vector<std::string> options = {
        "--size", "400x800", "--resources", Folders::Program() + "/test-resources/programs", "--scene", "Targets"};
    // The script gives only a name, so the touch at 300,600 has to be worked out from the camera's
    // view of the object.
    EXPECT_EQ(OneLine(Witnessed("tap Board/Near", options)), "started 400x800; began 300,600; ended 300,600; quitting");
    EXPECT_THAT(Witnessed("tap Beside", options).errors, HasSubstr("'Board/Beside' is not on the screen"));
    EXPECT_THAT(Witnessed("tap Behind", options).errors, HasSubstr("is not on the screen"));
    EXPECT_THAT(Witnessed("tap Hidden", options).errors, HasSubstr("no active object"));
    // `tree` lists the inactive object that `tap` can't find.
    EXPECT_EQ(Drive("tree Board", options).output,
              "Board\n  Near [BoxCollider]\n  Beside\n  Behind\n  Hidden (inactive)\n");

    const ScratchFolder folder;
    // The folder `new` does not exist yet, so the screenshot has to create it. `/` binds tighter
    // than `+`, so the path is joined before the command word is put in front.
    EXPECT_EQ(Drive("screenshot " + folder / "new/a.png", options).status, 0);
    const auto picture = Image::Decode(Files::Read(folder / "new/a.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Height(), 800);
    EXPECT_EQ(picture->At(10, 10), (Color32{255, 0, 255, 255}));
}

TEST(Driver, WorksAPopupAsAFingerWould) {
    const std::vector<std::string> options = {
        "--size", "320x480", "--resources", Folders::Program() + "/test-resources/programs", "--scene", "Popup"};
    // Each call is a launch of its own, so a tap or drag in one script has no effect on the next.
    // The short wait gives the popup six frames before the script touches it.
    const auto play = [&](const std::string& script) { return Drive("wait 0.1\n" + script, options); };

    const std::string buttons = play("buttons").output;
    EXPECT_THAT(buttons, HasSubstr("Frame/Close\n"));
    EXPECT_THAT(buttons, HasSubstr("Rows/Row1\n"));
    // `buttons` leaves out what a finger can't reach at present: a row that has to be scrolled
    // into view, and a button that the popup covers.
    EXPECT_THAT(buttons, testing::Not(HasSubstr("Row9")));
    EXPECT_THAT(buttons, testing::Not(HasSubstr("Beneath")));

    const ProgramOutcome covered = play("tap Beneath");
    EXPECT_EQ(covered.status, 1);
    EXPECT_THAT(covered.errors, HasSubstr("is covered by 'Interface/Popup/Dim'"));

    EXPECT_THAT(play("labels").output,
                testing::AllOf(HasSubstr("Title: PICK ONE\n"), testing::Not(HasSubstr("Ticked"))));
    EXPECT_THAT(play("tap Agree\nwait 0.5\nlabels").output, HasSubstr("Ticked"));

    // The finger moves up the screen, which brings the later rows into view. The wait leaves time
    // for the list to move on after the finger is lifted.
    const std::string scrolled = play("drag 0.5 0.4 0.5 0.95 0.3\nwait 2\nbuttons").output;
    EXPECT_THAT(scrolled, HasSubstr("Rows/Row9\n"));
    // Without a line end, "Row1" would also match a longer name such as "Row10", so no such row
    // may be listed either.
    EXPECT_THAT(scrolled, testing::Not(HasSubstr("Row1")));
}

TEST(Driver, OptionsSetTheClocksAndTheSeed) {
    // Two seconds at 25 frames a second give frame 50. The 86400 s spent suspended add no frame
    // but move the clock on by a day, across the end of the month.
    EXPECT_EQ(
        OneLine(Witnessed(
            "wait 2\nsuspend\nwait 86400\nprint frame\nprint date\nprint locale\nprint note.y",
            {"--fps", "25", "--now", "2030-01-31T23:00:00Z", "--locale", "de-DE", "--mark", "y", "--mark", "z"})),
        "started 540x960; unfocused; paused; frame=50; date=2030-02-01 23:00; locale=de-DE; note.y=set; quitting");

    const std::string script = "wait 1\nprint dice\nprint date";
    // Two launches with the default seed must agree on both dice and date; another seed must
    // change the output.
    EXPECT_EQ(Witnessed(script).output, Witnessed(script).output);
    EXPECT_NE(Witnessed(script).output, Witnessed(script, {"--seed", "2"}).output);
}

// Two seconds of the front screen: the theme's music from its start, as a player's speakers would get it.
TEST(Driver, RecordsWhatTheGamePlaysInStepWithItsFramesAndWhenEachSoundStarts) {
    const ScratchFolder folder;
    const std::string wav = folder.Path() + "/heard.wav";
    const ProgramOutcome outcome = Drive("wait 2\nprint deepest-limit", {"--player", "regular", "--record-sound", wav});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, HasSubstr("deepest-limit=1"));

    const Bytes file = Files::Read(wav);
    // The checks below read the header at fixed places, and the samples start at byte 44, so a
    // shorter file has to stop the test here.
    ASSERT_GT(file.size(), 44u);
    // Copies 2 or 4 bytes into a zeroed 32-bit value, which avoids a misaligned read. WAV numbers
    // are little-endian, so this relies on a little-endian machine.
    const auto word = [&](std::size_t at, std::size_t bytes) {
        std::uint32_t value = 0;
        std::memcpy(&value, &file[at], bytes);
        return value;
    };
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(word(20, 2), 3u) << "floats";
    EXPECT_EQ(word(22, 2), 2u) << "channels";
    EXPECT_EQ(word(24, 4), 44100u);
    EXPECT_EQ(word(40, 4), file.size() - 44);
    // One frame is a float for each of the two channels, 8 bytes, so two seconds are 88200 frames.
    const std::size_t frames = (file.size() - 44) / sizeof(float) / 2;
    EXPECT_GE(frames, 2u * 44100) << "At least the two seconds waited";
    EXPECT_LT(frames, 5u * 44100) << "and the frames of starting up, not more.";
    float peak = 0;
    // The condition asks for a whole float before `at` is used, so leftover bytes at the end are
    // not read past.
    for (std::size_t at = 44; at + sizeof(float) <= file.size(); at += sizeof(float)) {
        float value = 0;
        std::memcpy(&value, &file[at], sizeof(float));
        peak = std::max(peak, std::abs(value));
    }
    EXPECT_GT(peak, 0.05f) << "The music is heard.";
    EXPECT_LT(peak, 1);

    const std::string cues = Files::ReadText(wav + ".cues");
    EXPECT_THAT(cues, HasSubstr("\tZemlin\t0.300\t1.000\n"));
}

TEST(Driver, KillingLosesWhatQuittingAndSuspendingKeep) {
    const ScratchFolder data;
    // Runs the script, then reads the note in a second launch on the same folder. That launch ends
    // with `kill`, so its output has no "quitting" line.
    const auto keptBy = [&](const std::string& script) {
        EXPECT_EQ(Witnessed(script, {"--data-dir", data.Path()}).status, 0);
        return OneLine(Witnessed("print note.a\nkill", {"--data-dir", data.Path()}));
    };
    EXPECT_EQ(keptBy("do note quit"), "note.a=quit");
    // The three calls share one folder and their order matters: the note lost here falls back to
    // the one that the call before had kept.
    EXPECT_EQ(keptBy("do note lost\nkill"), "note.a=quit");
    EXPECT_EQ(keptBy("do note suspended\nsuspend\nkill"), "note.a=suspended");
}

TEST(Driver, LeavesNoScratchFolderBehindHoweverItEnds) {
    const ScratchFolder temporary;
    for (const std::string ending : {"quit", "kill", "expect frame > 5", "nonsense", "wait 1000000000"}) {
        // `TMPDIR` sends the driver's temporary files into a folder of the test's own, so whatever
        // is left there came from this driver.
        ChildProgram driver({"witnessed-driver", {"-"}, "print folder\n" + ending, {"TMPDIR=" + temporary.Path()}});
        // Waiting for the line proves that the scratch folder was made before the driver ends;
        // without it, an empty listing would prove nothing.
        ASSERT_TRUE(driver.AwaitText("folder=" + temporary.Path()));
        if (ending.starts_with("wait")) {
            driver.Signal(SIGINT);
        }
        EXPECT_EQ(driver.Wait().status == 0, ending == "quit" || ending == "kill") << ending;
        EXPECT_THAT(Files::ListFolders(temporary.Path()), testing::IsEmpty()) << ending;
    }
}

}  // namespace
}  // namespace engine
