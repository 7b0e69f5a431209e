/*
 * Runs a command in a tmux server of its own and reads back what its pane shows. Every request to
 * that server is a separate tmux client process, started by runProgram, which collects its
 * standard output and exit status. The constructor starts the server and one detached session;
 * keys are then sent to it and the screen is captured as text. The waiting methods poll through
 * waitUntil, because a key sent says nothing about when the program has answered. kill, which the
 * destructor calls too, ends the server and removes its socket file.
 */
#include "tmux_session.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace quorbit::tmux {
namespace {

// The name can be the same for each session, since each has its own server behind its own socket.
constexpr const char* SessionName = "main";
constexpr std::chrono::milliseconds PollInterval{20};

// The process id keeps test programs running side by side apart, the counter the sessions within
// one of them: process 4711 gets quorbit-test-4711-0, then quorbit-test-4711-1.
std::string uniqueSocketName() {
    static std::atomic<int> counter{0};
    return "quorbit-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

std::string withoutTrailingNewlines(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

// Blocks until the program has ended, with no time limit. Standard error is thrown away, so output
// holds standard output alone. argv needs at least the program name, which is looked up in PATH.
ProgramResult runProgram(const std::vector<std::string>& argv) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // A program that reads its input gets end of file at once and cannot take keys from the
    // terminal the tests run in.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    // These point into the strings of argv, which outlive the spawn; the cast is there only for
    // the parameter type.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ProgramResult result;
    if (spawned != 0) {
        ::close(out[0]);
        return result;
    }
    // Read until the program has ended and the pipe is empty. Not until
    // end of file: a server the program starts (tmux does) keeps the pipe
    // open for ever.
    int status = 0;
    bool ended = false;
    for (;;) {
        struct pollfd ready {
            out[0], POLLIN, 0
        };
        // While the program runs, the wait of 20 ms lets its end be noticed even if it writes
        // nothing. After that, 0 only asks whether bytes are left.
        if (::poll(&ready, 1, ended ? 0 : 20) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) {
                result.output.append(buffer, static_cast<std::size_t>(n));
                // Goes on reading before looking at the process again, so a full pipe cannot hold
                // the program up.
                continue;
            }
            if (n == 0 || errno != EINTR) break;
            continue;
        }
        // Reached when a poll made after the end found nothing. Leaving as soon as waitpid reports
        // the end could lose output written since the poll before it.
        if (ended) break;
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
    }
    ::close(out[0]);
    // End of file can come before the process is reaped. Once it has been reaped, a second waitpid
    // would fail, hence the test.
    if (!ended)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    // A death by signal is reported as shells do it: signal 9 gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    // Nothing can be escaped within single quotes, so a quote closes them, stands in double quotes
    // and opens them again: it's becomes 'it'"'"'s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\"'\"'") : std::string(1, c);
    return quoted + "'";
}

bool TmuxSession::available() { return runProgram({"tmux", "-V"}).status == 0; }

TmuxSession::TmuxSession(const std::string& command, const SessionOptions& options)
    : socket_(uniqueSocketName()) {
    // The options come before the session so that even a command that ends
    // at once leaves a pane to read.
    std::vector<std::string> arguments = {"start-server",
                                          ";",
                                          "set-option",
                                          "-g",
                                          "remain-on-exit",
                                          "on",
                                          ";",
                                          "set-option",
                                          "-g",
                                          "status",
                                          "off",
                                          ";",
                                          "set-option",
                                          "-g",
                                          "default-terminal",
                                          options.terminalType,
                                          ";",
                                          "new-session",
                                          "-d",
                                          "-s",
                                          SessionName,
                                          "-x",
                                          std::to_string(options.size.columns),
                                          "-y",
                                          std::to_string(options.size.rows)};
    // These have to stand before the command, because tmux takes what follows its options as the
    // command to run.
    for (const std::string& variable : options.environment) {
        arguments.push_back("-e");
        arguments.push_back(variable);
    }
    arguments.push_back(command);
    const bool started = tmux(arguments).status == 0;
    // Asked for even after a failed start, as the server may be up without a session. If no server
    // answers, the output is empty and there is no file to remove.
    socketPath_ = withoutTrailingNewlines(tmux({"display-message", "-p", "#{socket_path}"}).output);
    if (!started) {
        // The destructor does not run when a constructor throws, so the clean-up is done here.
        tmux({"kill-server"});
        removeSocketFile();
        throw std::runtime_error("tmux could not start a session");
    }
    running_ = true;
}

TmuxSession::~TmuxSession() { kill(); }

void TmuxSession::kill() {
    // Makes a second call harmless, as when the destructor follows an explicit kill.
    if (!running_) return;
    tmux({"kill-server"});
    removeSocketFile();
    running_ = false;
}

// The server may leave its socket file behind; one per test would pile up.
void TmuxSession::removeSocketFile() const {
    if (socketPath_.empty()) return;
    // With an error code remove does not throw, which matters because the destructor comes through
    // here.
    std::error_code ignored;
    std::filesystem::remove(socketPath_, ignored);
}

ProgramResult TmuxSession::tmux(std::vector<std::string> arguments) const {
    // -u: the client speaks UTF-8 whatever the test's locale; -f /dev/null:
    // no user configuration.
    arguments.insert(arguments.begin(), {"tmux", "-u", "-L", socket_, "-f", "/dev/null"});
    return runProgram(arguments);
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments = {"send-keys", "-t", SessionName};
    // tmux reads names such as Enter, Down or F1 as keys; a text that must arrive unchanged goes
    // through sendText, whose -l turns this off.
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    tmux(arguments);
}

void TmuxSession::sendText(const std::string& text) { tmux({"send-keys", "-t", SessionName, "-l", text}); }

std::string TmuxSession::captureWith(std::vector<std::string> flags) const {
    std::vector<std::string> arguments = {"capture-pane", "-p", "-t", SessionName};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    return tmux(arguments).output;
}

std::string TmuxSession::capture() const { return captureWith({}); }

std::string TmuxSession::captureWithEscapes() const { return captureWith({"-e"}); }

std::string TmuxSession::captureAll() const { return captureWith({"-S", "-"}); }

std::vector<std::string> TmuxSession::rows() const {
    std::vector<std::string> lines;
    const std::string text = capture();
    std::size_t start = 0;
    // Empty rows are kept, so index n is always row n + 1 of the pane. Text after the last newline
    // would be dropped.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

bool TmuxSession::waitUntil(const std::function<bool(const std::string&)>& holds,
                            std::chrono::milliseconds limit, bool includeHistory) const {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Tested before the clock, so even a limit of zero gets one try. A capture and a pause may
        // run past the limit.
        if (holds(includeHistory ? captureAll() : capture())) return true;
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(PollInterval);
    }
}

bool TmuxSession::waitForFormat(const std::string& tmuxFormat, const std::string& value,
                                std::chrono::milliseconds limit) const {
    // The captured text is ignored; each round asks tmux for the format afresh.
    return waitUntil([&](const std::string&) { return format(tmuxFormat) == value; }, limit);
}

bool TmuxSession::waitForText(const std::string& text, std::chrono::milliseconds limit) const {
    return waitUntil([&](const std::string& s) { return s.find(text) != std::string::npos; }, limit);
}

bool TmuxSession::waitForTextGone(const std::string& text, std::chrono::milliseconds limit) const {
    // Also true at once if the text has not appeared yet, so wait for it to show first.
    return waitUntil([&](const std::string& s) { return s.find(text) == std::string::npos; }, limit);
}

void TmuxSession::resize(PaneSize size) {
    tmux({"resize-window", "-t", SessionName, "-x", std::to_string(size.columns), "-y",
          std::to_string(size.rows)});
}

std::string TmuxSession::format(const std::string& tmuxFormat) const {
    return withoutTrailingNewlines(tmux({"display-message", "-p", "-t", SessionName, tmuxFormat}).output);
}

}  // namespace quorbit::tmux
