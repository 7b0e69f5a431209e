#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quorbit::tmux {

// A command's exit status and what it wrote to standard output.
struct ProgramResult {
    int status = -1;
    std::string output;
};

// Runs a program directly (no shell, standard input from /dev/null), waits
// for it and collects its output.
ProgramResult runProgram(const std::vector<std::string>& argv);

// A text quoted for sh: 'it'"'"'s'.
std::string shellQuote(const std::string& text);

struct PaneSize {
    int columns = 80;
    int rows = 25;
};

struct SessionOptions {
    PaneSize size;
    std::vector<std::string> environment;        // "NAME=value" for the command
    std::string terminalType = "tmux-256color";  // TERM inside the pane
};

// A detached tmux server of its own (a socket name unique to this object)
// with one pane running one shell command. The pane has no status line, so
// it is exactly the given size, and stays readable after the command ended.
// Every wait is a bounded poll: nothing here sleeps for a fixed time.
class TmuxSession {
public:
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    // True when tmux can be run here; tests skip otherwise.
    static bool available();

    // Starts the command through sh -c.
    TmuxSession(const std::string& command, const SessionOptions& options = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by their tmux names: "F1", "M-1", "Up", "Enter", "C-c", "Escape".
    void sendKeys(const std::vector<std::string>& keys);
    // Text typed literally, UTF-8 included.
    void sendText(const std::string& text);

    // The visible pane, one line per row ('\n' after each), trailing blanks cut.
    std::string capture() const;
    // The same with the SGR escape codes of the colours and attributes.
    std::string captureWithEscapes() const;
    // The scrolled-off history and the visible pane, for reading a command's
    // whole output once it has ended.
    std::string captureAll() const;
    // The visible rows as separate lines.
    std::vector<std::string> rows() const;

    // Polls the pane until the text shows (true) or the time is up (false).
    bool waitForText(const std::string& text, std::chrono::milliseconds limit = DefaultWait) const;
    // Polls until the text is gone.
    bool waitForTextGone(const std::string& text, std::chrono::milliseconds limit = DefaultWait) const;
    // Polls until the predicate holds for capture() (or for capture-all, when asked).
    bool waitUntil(const std::function<bool(const std::string&)>& holds,
                   std::chrono::milliseconds limit = DefaultWait, bool includeHistory = false) const;

    void resize(PaneSize size);

    // A tmux format of the pane, e.g. "#{pane_dead}", "#{alternate_on}",
    // "#{cursor_flag}", "#{pane_pid}".
    std::string format(const std::string& tmuxFormat) const;
    bool paneDead() const { return format("#{pane_dead}") == "1"; }
    // Polls until the format has the value, e.g. "#{window_bell_flag}" "1".
    bool waitForFormat(const std::string& tmuxFormat, const std::string& value,
                       std::chrono::milliseconds limit = DefaultWait) const;

    // Ends the server now and removes its socket file (the destructor does
    // it otherwise).
    void kill();

private:
    ProgramResult tmux(std::vector<std::string> arguments) const;
    std::string captureWith(std::vector<std::string> flags) const;

    void removeSocketFile() const;

    std::string socket_;
    std::string socketPath_;  // the file tmux made for socket_, known once the server runs
    bool running_ = false;
};

}  // namespace quorbit::tmux
