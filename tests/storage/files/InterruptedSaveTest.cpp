#include <cerrno>
#include <csignal>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Shared.h"
#include "foundation/GameHooks.h"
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

/// The system calls that change what the disk holds, by name.
const std::map<long, const char*>& CallsThatChangeTheDisk() {
    static const std::map<long, const char*> calls = {
        {SYS_open, "open"},           {SYS_openat, "openat"},
        {SYS_creat, "creat"},         {SYS_write, "write"},
        {SYS_pwrite64, "pwrite64"},   {SYS_writev, "writev"},
        {SYS_fsync, "fsync"},         {SYS_fdatasync, "fdatasync"},
        {SYS_ftruncate, "ftruncate"}, {SYS_rename, "rename"},
        {SYS_renameat, "renameat"},   {SYS_renameat2, "renameat2"},
        {SYS_link, "link"},           {SYS_linkat, "linkat"},
        {SYS_unlink, "unlink"},       {SYS_unlinkat, "unlinkat"},
        {SYS_mkdir, "mkdir"},         {SYS_mkdirat, "mkdirat"},
        {SYS_sendfile, "sendfile"},   {SYS_copy_file_range, "copy_file_range"},
    };
    return calls;
}

struct FailedCall {
    std::string call;  ///< Its name and its number among those calls, "rename #2"; empty if there were fewer.
    int status = 0;    ///< What the process exited with.
};

/// Runs `work` in another process, and makes the `failing`th of its calls that change the disk fail as a broken disk
/// makes them fail, with EIO. Each step of a save is such a call, so these are all the ways in which a step can fail.
FailedCall FailCall(int failing, const std::function<int()>& work) {
#if defined(__x86_64__)
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(1);
        }
        raise(SIGSTOP);
        _exit(work());
    }
    FailedCall failed;
    std::map<long, int> counts;
    int status = 0;
    int seen = 0;
    bool entering = true;
    bool failingNow = false;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    for (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr); waitpid(child, &status, 0) == child && WIFSTOPPED(status);) {
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            ptrace(PTRACE_SYSCALL, child, nullptr, WSTOPSIG(status));
            continue;
        }
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        if (failingNow) {
            registers.rax = static_cast<unsigned long long>(-EIO);
            ptrace(PTRACE_SETREGS, child, nullptr, &registers);
            ptrace(PTRACE_CONT, child, nullptr, nullptr);
            continue;
        }
        const auto call = CallsThatChangeTheDisk().find(static_cast<long>(registers.orig_rax));
        if (entering && call != CallsThatChangeTheDisk().end()) {
            ++counts[call->first];
            if (seen++ == failing) {
                failed.call = fmt::format("{} #{}", call->second, counts[call->first]);
                failingNow = true;
                registers.orig_rax = static_cast<unsigned long long>(-1);  // Skipped, so nothing changes.
                ptrace(PTRACE_SETREGS, child, nullptr, &registers);
            }
        }
        entering = !entering;
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    }
    EXPECT_TRUE(WIFEXITED(status)) << "The process crashed, or tracing is not allowed here.";
    failed.status = WEXITSTATUS(status);
    return failed;
#else
    (void)failing;
    (void)work;
    return {};  // Its registers are known only for x86-64.
#endif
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

/// Each step of a safe save failing in turn: whatever it reports, a restart finds the new data if the save said that
/// it succeeded, and otherwise the old or the new, also when a folder stood where the file belongs; the copy before
/// the old one is kept until the new one is in place; and the next save works.
TEST(FailedSave, ASafeSaveReportsItsFailureAndLeavesTheOldOrTheNewData) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "System calls are failed only on x86-64.";
#endif
    enum Reported { SAVED, WRITE_FAILED, RENAME_FAILED, OTHER_FAILURE };
    const auto save = [](const std::string& folder, std::string_view content) {
        FileUtil::SafeSave(folder + "/save", AsBytes(content));
    };
    const auto load = [](const std::string& folder) { return std::string(AsText(FileUtil::Load(folder + "/save"))); };
    const auto saveReporting = [](const std::string& folder) {
        const Shared<std::string> stage = MakeShared<std::string>();
        GameHooks::logEventWithAParameter =
            Unowned([stage](const auto&, const auto& key, const auto&) { *stage = key; });
        try {
            FileUtil::SafeSave(folder + "/save", AsBytes("new"));
            return SAVED;
        } catch (const IoError&) {
            return *stage == "File Write : save_new"   ? WRITE_FAILED
                   : *stage == "File Rename: save_new" ? RENAME_FAILED
                                                       : OTHER_FAILURE;
        }
    };
    const char* reports[] = {"saved", "write failed", "rename failed", "failed otherwise"};
    const struct {
        const char* start;
        bool folderInItsPlace;
        std::set<std::string> outcomes;
    } cases[] = {
        {"over a file", false, {"saved: new", "write failed: old", "rename failed: old"}},
        {"over a folder", true, {"saved: new", "write failed: nothing", "write failed: new", "rename failed: new"}},
    };
    for (const auto& [start, folderInItsPlace, expected] : cases) {
        std::set<std::string> outcomes;
        for (int failing = 0;; ++failing) {
            const ScratchFolder folder;
            for (const char* content : {"older", "old"}) {
                save(folder.Path(), content);
            }
            if (folderInItsPlace) {
                Files::Delete(folder / "save");
                Files::CreateFolder(folder / "save");
            }
            const FailedCall failed = FailCall(failing, [&] { return saveReporting(folder.Path()); });
            if (failed.call.empty()) {
                EXPECT_GT(failing, 5) << start << ": a save changes the disk in more steps than that.";
                break;
            }
            ASSERT_LT(failed.status, int(std::size(reports))) << start << ", " << failed.call;
            std::string loaded;
            try {
                loaded = load(folder.Path());
            } catch (const FileNotFoundError&) {
                loaded = "nothing";
            }
            outcomes.insert(fmt::format("{}: {}", reports[failed.status], loaded));
            EXPECT_THAT(std::string(AsText(FileUtil::Load(folder / "save_old"))), testing::AnyOf("old", "older"))
                << start << ", " << failed.call;
            save(folder.Path(), "next");
            EXPECT_EQ(load(folder.Path()), "next") << start << ", " << failed.call;
        }
        EXPECT_EQ(outcomes, expected) << start;
    }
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
