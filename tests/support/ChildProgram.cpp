/*
 * Runs a program as a child process whose standard streams are files in a scratch folder, so that
 * a test can feed it and read what it says. The constructor starts it, and AwaitText, Signal and
 * HasEnded deal with it while it runs. Wait collects its result and sets _id to 0, after which
 * Signal and the destructor leave the process alone. The functions at the end wrap this for single
 * runs.
 */
#include "support/ChildProgram.h"

#include <csignal>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/TypesFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Errors.h"

namespace engine {

ChildProgram::ChildProgram(const Request& request) {
    Files::WriteText(_streams / "in", request.input);
    // Both files must exist beforehand, as the child opens them without O_CREAT.
    Files::WriteText(_streams / "out", "");
    Files::WriteText(_streams / "err", "");

    // The program is started through env, so these changes reach the child alone. The request's
    // variables come later and win over those set here; the first word without an equals sign is
    // the program.
    std::vector<std::string> words = {"env",
                                      "--unset=DISPLAY",
                                      "--unset=WAYLAND_DISPLAY",
                                      "--unset=SDL_VIDEODRIVER",
                                      "ALSOFT_DRIVERS=null",
                                      "XDG_DATA_HOME=" + _streams.Path()};
    words.insert(words.end(), request.environment.begin(), request.environment.end());
    words.push_back(Paths::Combine(Folders::Program(), request.program));
    words.insert(words.end(), request.arguments.begin(), request.arguments.end());
    // Points into `words`, which must not change until the child has been started. The null marks
    // the end of the list.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (_streams / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (_streams / "out").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_streams / "err").c_str(), O_WRONLY, 0);
    // Reports only whether env could be started. If env can't find the program, it ends with
    // status 127, which shows up in Wait.
    const int failure = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) {
        throw IoError("Cannot start " + request.program);
    }
}

ChildProgram::~ChildProgram() {
    if (_id != 0) {
        Signal(SIGKILL);
        Wait();
    }
}

bool ChildProgram::AwaitText(const std::string& text) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Rereads both files every 10 ms. It doesn't notice the child's end, so a missing text takes
    // the full 30 seconds.
    while ((Files::ReadText(_streams / "out") + Files::ReadText(_streams / "err")).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void ChildProgram::Signal(int number) const {
    // kill with 0 would signal the whole process group, this program included.
    if (_id != 0) {
        kill(_id, number);
    }
}

bool ChildProgram::HasEnded() const {
    siginfo_t info{};
    // WNOWAIT leaves the ended child for Wait to collect. While it still runs, the call succeeds
    // too, but si_pid stays 0.
    return waitid(P_PID, static_cast<id_t>(_id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

ProgramOutcome ChildProgram::Wait() {
    int status = 0;
    // Clears _id first, as the system may give the number to another process once this one is
    // collected.
    waitpid(std::exchange(_id, 0), &status, 0);
    // A child that exits with 3 gives 3, and one ended by SIGKILL gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), Files::ReadText(_streams / "out"),
            Files::ReadText(_streams / "err")};
}

std::string BakerComplaints(const std::string& content, const std::vector<std::string>& options) {
    const ScratchFolder folder;
    WriteTypesFile(folder / "types");
    std::vector<std::string> arguments = {content, folder / "types", folder / "out", "--library",
                                          Paths::Full(Folders::Program() + "/../../../content")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ProgramOutcome outcome = ChildProgram({"zemlin-bake", arguments}).Wait();
    const std::string said = outcome.errors + outcome.output;
    // An empty result means success, so a failure that printed nothing has to return some text.
    return outcome.status == 0 ? "" : said.empty() ? "failed" : said;
}

ProgramOutcome Drive(std::string script, std::vector<std::string> options, std::string driver) {
    // The script itself goes in through standard input.
    options.insert(options.begin(), "-");
    return ChildProgram({std::move(driver), std::move(options), std::move(script)}).Wait();
}

}  // namespace engine
