/*
 * Measures how built programs read a city, by running each as a child process. MakeCityFiles has
 * to come first, as the benchmarks only name the files it writes. Measure starts the program
 * through Run and hands its time and memory to the benchmark. All runs share one output file,
 * which is read back after the test command to prove that the work was done.
 */
#include "bench/reading.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/targets.h"

namespace {

constexpr char kOutputFile[] = KESTIL_BINARY_DIR "/bench/output.txt";

std::string CityStem(int64_t size) {
    return KESTIL_BINARY_DIR "/bench/city-" + std::to_string(size);
}

struct Cost {
    double seconds;
    double peakMiB;
};

// Linux gives the peak in KiB, so 358,400 becomes 350 MiB.
double PeakMiB(const rusage& usage) {
    constexpr double kKiBInMiB = 1024.0;
    return static_cast<double>(usage.ru_maxrss) / kKiBInMiB;
}

// Runs one of the built programs, with its standard output in the output file.
Cost Run(std::vector<std::string> arguments) {
    arguments.front().insert(0, KESTIL_BINARY_DIR "/bin/");
    // The pointers lead into the strings of `arguments`, which must stay unchanged until the
    // program has started. The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The file is opened without being truncated, so the end of a longer earlier output would
    // otherwise remain in it.
    unlink(kOutputFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kOutputFile, O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);

    pid_t process = 0;
    int status = 0;
    rusage usage{};
    const auto start = std::chrono::steady_clock::now();
    // wait4 reports the usage of this one child, where getrusage would mix in all earlier ones.
    const bool ran = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     wait4(process, &status, 0, &usage) == process;
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (!ran || status != 0) throw std::runtime_error(arguments.front() + " failed");
    return {time.count(), PeakMiB(usage)};
}

void Measure(benchmark::State& state, const std::vector<std::string>& arguments) {
    for ([[maybe_unused]] const auto iteration : state) {
        const Cost cost = Run(arguments);
        state.SetIterationTime(cost.seconds);
        // A program inherits the peak of the one that starts it, which would hide that of the small city.
        if (state.range() == kLargeCity) state.counters[kPeakMemoryCounter] = cost.peakMiB;
    }
}

// A run that skipped its work must not count as a fast one.
void RequireWholeListing(int64_t size) {
    int64_t lines = 0, nodes = 0, manholes = 0, pipes = 0;
    std::ifstream output(kOutputFile);
    for (std::string line; std::getline(output, line); ++lines) {
        nodes += line.starts_with("Node ");
        manholes += line.starts_with("Manhole: ");
        pipes += line.starts_with("Section ") && line.find(", Pipe = ") != line.npos;
    }
    // A city of 10,000 nodes must give exactly 30,000 lines. The last condition also refuses any
    // line of another kind.
    if (nodes != size || manholes != size || pipes != size || lines != nodes + manholes + pipes) {
        throw std::runtime_error(std::string("\"test\" did not list every node, manhole and pipe: see ") + kOutputFile);
    }
}

void MeasureTestCommand(benchmark::State& state, const std::string& fileEnding) {
    Measure(state, {"kestil-host", CityStem(state.range()) + fileEnding, "test"});
    RequireWholeListing(state.range());
}

}  // namespace

void MakeCityFiles(int size) {
    Run({"make-city", std::to_string(size), CityStem(size)});
    sync();  // The system would otherwise write the files out during the measurements.
}

void Yardstick(benchmark::State& state) {
    Measure(state, {"yardstick", CityStem(state.range()) + ".xml"});
}

void ReadPlain(benchmark::State& state) {
    MeasureTestCommand(state, ".dxf");
}

void ReadCompressed(benchmark::State& state) {
    MeasureTestCommand(state, "-compressed.dxf");
}
