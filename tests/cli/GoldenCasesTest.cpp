// Runs screwjack-cli on every case under cases/: <name>.args holds the command and one argument
// per line, <name>.exit the expected exit status, and one file the expected output:
// - <name>.json: the --json output (empty: nothing on standard output: a wrong command line, or
//   with status 2 a design that makes no file, whose whole standard error is <name>.err); the case
//   runs with
//   --json added (design, whose output is JSON already, without it), and once more without it for
//   the plain text. <name>.err is the exact standard error of a run that ends in an error; for a
//   wrong command line it may give the message that standard error starts with, before the usage.
//   <name>.txt, where present, holds the expected text output that the JSON has no "lines" to give.
// - <name>.jsonl: JSON lines (a batch), compared line by line as JSON values;
// - <name>.csv: CSV (a batch with --csv), compared byte for byte;
// - <name>.out: the whole standard output of the arguments as given (--version), byte for byte.
// A batch writes nothing on standard error. <name>.stdin, where there is one, is the program's
// standard input (otherwise it reads nothing). A new case is three or four new files.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kCasesDir = SCREWJACK_CLI_CASES;
// SCREWJACK_CLI names another program to run, such as a script that runs an arm64 build
// under qemu-user.
const std::string kProgram =
    std::getenv("SCREWJACK_CLI") ? std::getenv("SCREWJACK_CLI") : SCREWJACK_CLI_PATH;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> ReadArguments(const std::string& name) {
    return TextLines(ReadFile(kCasesDir / (name + ".args")));
}

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with standard output and error sent to files, so neither pipe can fill up,
// and standard input read from a file.
ProgramRun RunProgram(const std::vector<std::string>& arguments,
                      const fs::path& inPath = "/dev/null") {
    const fs::path dir = fs::temp_directory_path();
    const std::string stem = "screwjack-cli-golden-" + std::to_string(getpid());
    const fs::path outPath = dir / (stem + ".out"), errPath = dir / (stem + ".err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + kProgram);
    int waitStatus = 0;
    waitpid(pid, &waitStatus, 0);
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    fs::remove(outPath);
    fs::remove(errPath);
    return run;
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCasesDir)) {
        if (entry.path().extension() == ".args") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A batch: its input from <name>.stdin, its output JSON lines or CSV, nothing on standard error.
void ExpectBatchOutput(const std::string& name, const std::vector<std::string>& arguments,
                       int expectedStatus) {
    const fs::path input = kCasesDir / (name + ".stdin");
    const ProgramRun run = RunProgram(arguments, fs::exists(input) ? input : "/dev/null");
    EXPECT_EQ(run.status, expectedStatus) << run.err;
    EXPECT_EQ(run.err, "");
    const fs::path csv = kCasesDir / (name + ".csv");
    if (fs::exists(csv)) {
        EXPECT_EQ(run.out, ReadFile(csv));
        return;
    }
    const std::vector<std::string> expected = TextLines(ReadFile(kCasesDir / (name + ".jsonl")));
    const std::vector<std::string> actual = TextLines(run.out);
    ASSERT_EQ(actual.size(), expected.size()) << run.out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Json expectedLine = Json::parse(expected[i]);
        const Json actualLine = Json::parse(actual[i]);
        EXPECT_EQ(actualLine, expectedLine)
            << "output line " << i + 1 << "\nactual:   " << actualLine.dump()
            << "\nexpected: " << expectedLine.dump();
    }
}

class GoldenCase : public testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, MatchesExpectedOutputAndExitStatus) {
    const std::string name = GetParam();
    std::vector<std::string> arguments = ReadArguments(name);
    ASSERT_FALSE(arguments.empty()) << "the first line of " << name << ".args is the command";
    const int expectedStatus = std::stoi(ReadFile(kCasesDir / (name + ".exit")));
    if (const fs::path outPath = kCasesDir / (name + ".out"); fs::exists(outPath)) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, expectedStatus) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, ReadFile(outPath));
        return;
    }
    if (!fs::exists(kCasesDir / (name + ".json"))) {
        ExpectBatchOutput(name, arguments, expectedStatus);
        return;
    }
    const std::string expectedText = ReadFile(kCasesDir / (name + ".json"));

    std::vector<std::string> jsonArguments = arguments;
    // design writes a design file, which is JSON itself, and takes no --json.
    if (arguments.front() != "design") jsonArguments.push_back("--json");
    const ProgramRun run = RunProgram(jsonArguments);
    EXPECT_EQ(run.status, expectedStatus) << run.err;

    const fs::path errPath = kCasesDir / (name + ".err");
    if (expectedText.empty()) {
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("screwjack-cli: ")) << run.err;
        // A design that makes no file (2) says just why, in NAME.err.
        if (expectedStatus != 64) {
            EXPECT_EQ(run.err, ReadFile(errPath));
            return;
        }
        // A wrong command line explains itself.
        EXPECT_NE(run.err.find("Użycie:"), std::string::npos) << run.err;
        if (fs::exists(errPath)) {
            const std::string message = ReadFile(errPath);
            EXPECT_EQ(run.err.substr(0, message.size()), message);
        }
        return;
    }
    const Json expected = Json::parse(expectedText);
    const Json actual = Json::parse(run.out);
    EXPECT_EQ(actual, expected) << "actual:   " << actual.dump(2)
                                << "\nexpected: " << expected.dump(2);

    // A failure also goes to standard error, as the error box would show it: NAME.err holds
    // that text; a run without an error writes nothing there.
    const bool runWithError = expected.contains("error") && !expected["error"].is_null();
    ASSERT_EQ(fs::exists(errPath), runWithError) << name << ".err goes with an error, only";
    EXPECT_EQ(run.err, runWithError ? ReadFile(errPath) : "");

    // Without --json, and with standard output not a terminal, the text comes out plain.
    if (const fs::path textPath = kCasesDir / (name + ".txt"); fs::exists(textPath)) {
        const ProgramRun textRun = RunProgram(arguments);
        EXPECT_EQ(textRun.status, expectedStatus);
        EXPECT_EQ(textRun.out, ReadFile(textPath));
        EXPECT_EQ(textRun.err, run.err);
    } else if (expected.contains("lines")) {
        std::string plain;
        for (const Json& line : expected["lines"])
            plain += line["text"].get<std::string>() + "\n";
        const ProgramRun textRun = RunProgram(arguments);
        EXPECT_EQ(textRun.status, expectedStatus);
        EXPECT_EQ(textRun.out, plain);
        EXPECT_EQ(textRun.err, run.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
