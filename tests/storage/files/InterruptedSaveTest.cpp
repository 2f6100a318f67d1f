#include <csignal>
#include <set>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/files/FileUtil.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/streams/StreamExtensions.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using Save = std::function<void(const std::string& folder, std::string_view content)>;
using Load = std::function<std::string(const std::string& folder)>;

/// Runs `work` in another process, and kills that as it enters or leaves a system call for the `stops`th time. The disk
/// changes only inside system calls, so these are all the states that a kill can leave. False if it finished first.
bool KillAfter(int stops, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(1);
        }
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    for (int stop = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); ++stop) {
        if (stop == stops) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    }
    EXPECT_EQ(status, 0) << "The process failed, or tracing is not allowed here.";
    return false;
}

/// What a restart finds after each possible kill. The next save must work too, whatever was left lying about.
std::set<std::string> OutcomesOfKilling(const Save& interrupted, const Save& save, const Load& load) {
    std::set<std::string> outcomes;
    for (int stops = 0;; ++stops) {
        const ScratchFolder folder;
        for (const char* content : {"oldest", "older", "old"}) {
            save(folder.Path(), content);
        }
        if (!KillAfter(stops, [&] { interrupted(folder.Path(), "new"); })) {
            return outcomes;
        }
        try {
            outcomes.insert(load(folder.Path()));
        } catch (const Error& error) {
            outcomes.insert(error.what());
        }
        save(folder.Path(), "next");
        EXPECT_EQ(load(folder.Path()), "next") << stops;
    }
}

Save SaveWithBackups(int backups) {
    return [backups](const std::string& folder, std::string_view content) {
        SafeFileSystem(folder, {}, backups).File("save")->Save([&](Stream& stream) { stream.Write(AsBytes(content)); });
    };
}

std::string LoadFromFileSystem(const std::string& folder) {
    return SafeFileSystem(folder).File("save")->LoadWith(&ReadAllText);
}

TEST(InterruptedSave, ASafeSaveLeavesTheOldOrTheNewData) {
    const auto save = [](const std::string& folder, std::string_view content) {
        FileUtil::SafeSave(folder + "/save", AsBytes(content));
    };
    const auto load = [](const std::string& folder) { return std::string(AsText(FileUtil::Load(folder + "/save"))); };
    EXPECT_THAT(OutcomesOfKilling(save, save, load), testing::ElementsAre("new", "old"));
}

TEST(InterruptedSave, TheSafeFileSystemLeavesTheOldOrTheNewData) {
    for (const int backups : {0, 2}) {
        const Save save = SaveWithBackups(backups);
        EXPECT_THAT(OutcomesOfKilling(save, save, &LoadFromFileSystem), testing::ElementsAre("new", "old")) << backups;
    }
}

TEST(InterruptedSave, ARevertLeavesTheCurrentDataOrItsBackup) {
    const auto revert = [](const std::string& folder, std::string_view) {
        SafeFileSystem(folder).File("save")->Revert();
    };
    EXPECT_THAT(OutcomesOfKilling(revert, SaveWithBackups(2), &LoadFromFileSystem),
                testing::ElementsAre("old", "older"));
}

}  // namespace
}  // namespace zemlin
