/*
 * Starts a test program, which either writes its types file and ends, or runs tests. With several
 * tests selected, the listener takes over as `RUN_ALL_TESTS` begins: it starts this same program
 * once for each, with a filter for that test, and exits with the combined result. With one
 * selected, the listener steps aside and the test runs right here, on a scratch data folder.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Frame.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypesFile.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "support/ScratchFolder.h"

namespace {

constexpr const char* FILTER_OPTION = "--gtest_filter=";

/// Game state is static, so when several tests are asked for at once, each is handed to a process of its own.
class ProcessPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        // This also ends the recursion: a process started by `RunAlone` has one test to run, and
        // so goes on to run it.
        if (tests.test_to_run_count() <= 1) {
            return;
        }
        int failed = 0;
        for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
            for (int index = 0; index < tests.GetTestSuite(suite)->total_test_count(); ++index) {
                const testing::TestInfo& test = *tests.GetTestSuite(suite)->GetTestInfo(index);
                // A test that the filter leaves out starts no process, as `&&` stops before
                // `RunAlone`.
                failed += test.should_run() && !RunAlone(test) ? 1 : 0;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? 0 : 1);
    }

private:
    static bool RunAlone(const testing::TestInfo& test) {
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        const std::string filter = FILTER_OPTION + name;
        const char* arguments[] = {"/proc/self/exe", filter.c_str(), "--gtest_brief=1", nullptr};
        pid_t child = 0;
        // Stays -1 if no process could be started, which then counts as a failure, as does a test
        // ended by a signal.
        int status = -1;
        if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
            waitpid(child, &status, 0);
        }
        std::printf("%s %s\n", status == 0 ? "passed" : "FAILED", name.c_str());
        std::fflush(stdout);
        return status == 0;
    }
};

/// The program "test-NAME" finds what was baked of tests/content/NAME first, and then the shipped resources.
void FindTestContent() {
    using namespace engine;
    const std::string name = std::filesystem::read_symlink("/proc/self/exe").filename();
    std::vector<std::string> folders = Resources::SearchFolders();
    // Only the first hyphen splits the name: "test-save-store" looks in
    // "test-resources/save-store".
    folders.insert(folders.begin(),
                   Paths::Combine(Folders::Program(), "test-resources/" + name.substr(name.find('-') + 1)));
    Resources::SetSearchFolders(std::move(folders));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == std::string_view("--write-types")) {
        engine::WriteTypesFile(argv[2]);
        return 0;
    }
    FindTestContent();
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener from here on and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);

    const engine::ScratchFolder dataFolder;
    engine::Folders::SetData(dataFolder.Path());
    const int status = RUN_ALL_TESTS();
    // Comes before `dataFolder` goes out of scope, so the engine shuts down while its data folder
    // still exists.
    engine::Frame::ShutDown();
    return status;
}
