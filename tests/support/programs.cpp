/*
 * Runs a program to its end and returns its exit code and both outputs as text. RunProgram does
 * the work; RunHost puts the path of the built host before the arguments, and PassesDxfAudit runs
 * the ezdxf audit through Python and judges what it prints.
 */
#include "tests/support/programs.h"

#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/os/files.h"
#include "tests/support/temp_folder.h"

ProgramResult RunProgram(const std::vector<std::string>& arguments) {
    // The pointers refer to the caller's strings, and the null entry ends the list as posix_spawn
    // requires.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Outputs go to files, not pipes, so a program that writes much cannot block while the test
    // waits for it. The folder must outlive the reads below.
    const TempFolder folder;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto redirect = [&](int descriptor, std::string_view name) {
        posix_spawn_file_actions_addopen(&actions, descriptor, (folder.Root() / name).c_str(), O_WRONLY | O_CREAT,
                                         S_IRUSR | S_IWUSR);
    };
    redirect(STDOUT_FILENO, "out");
    redirect(STDERR_FILENO, "err");

    pid_t process = 0;
    int status = 0;
    const int failure = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure || waitpid(process, &status, 0) != process) throw std::runtime_error("Cannot run " + arguments[0]);

    constexpr int kKilledBase = 128;
    // A program ended by signal 9 gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBase + WTERMSIG(status), folder.Read("out"),
            folder.Read("err")};
}

ProgramResult RunHost(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuiltFile("kestil-host"));
    return RunProgram(arguments);
}

std::string BuiltFile(std::string_view name) {
    return KESTIL_BINARY_DIR "/bin/" + std::string(name);
}

// The tool's exit code does not tell what it found.
testing::AssertionResult PassesDxfAudit(std::wstring_view path) {
    const ProgramResult result = RunProgram({"/usr/bin/python3", "-m", "ezdxf", "audit", NativePath(path)});
    if (result.exitCode == 0 && result.out.ends_with("No errors found.\n")) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.out << result.err;
}
