#pragma once
#include <string>

namespace quorbit {

// The calculator's arithmetic and key handling, apart from any screen: keys
// go in one at a time, and what the calculator shows comes out as the texts
// of its display lines and an event for the screen to act on.
//
// Arithmetic is strictly left to right: an operator key applies the operator
// typed before it, so 2 + 3 * 4 = shows 5 after "*" and 20 after "=". The
// memory keys are E (clear), R (recall), A (add) and S (subtract); C clears
// all but the memory, X leaves. Results above 99999999 are refused, and so
// is every result that is no number at all (a division by zero, a negative
// number to a fractional power, zero to a negative power, an overflow).

// What the screen has to do after a key, beyond showing the display.
enum class CalculatorEvent {
    None,
    Refused,          // the bell; the key did nothing
    NotAnOperator,    // the bell and the "'R' IS NOT AN OPERATOR" message
    MemoryErased,     // the "MEMORY ERASED" message for a second
    TooManyDigits,    // the bell, the message for 2 seconds, then drawn anew
    DivisionByZero,   // the bell, the message until Enter, then drawn anew
    ExceedsCapacity,  // the bell, the message until a key, then drawn anew
    Cleared,          // drawn anew ("C")
    Leave,            // "X"
};

// The texts the calculator shows, each at its own place; an empty text is
// a blank place.
struct CalculatorDisplay {
    std::string prompt;   // "MAKE AN ENTRY   ", "WHAT OPERATOR?", "TO WHAT POWER?"
    std::string entry;    // the number being typed, as a plain number
    std::string result;   // the running result by its number mask
    std::string message;  // the message line under the box
};

inline constexpr double CalculatorCapacity = 99999999;
inline constexpr std::size_t CalculatorEntryLength = 13;
inline constexpr std::string_view CalculatorResultMask = "##,###,###.####";

class CalculatorKeys {
public:
    CalculatorKeys() { startKey(); }

    // One key as typed (either case; Enter, code 13, counts as "="); any
    // byte is taken.
    CalculatorEvent press(unsigned char key);

    const CalculatorDisplay& display() const { return display_; }
    double memory() const { return memory_; }
    double result() const { return result_; }

private:
    enum class Next { NewKey, SameKey };
    struct Outcome {
        CalculatorEvent event;
        Next next;
    };

    Outcome handle(char key);
    Outcome digitOrPoint(char key);
    Outcome processOperator(char key);
    Outcome showResult();
    Outcome divisionByZero();
    Outcome clear(CalculatorEvent event);
    void redraw();
    void startKey();
    double entryValue() const;
    void showOperand();

    double result_ = 0;
    double operand_ = 0;
    double memory_ = 0;
    double operandCount_ = 0;
    std::string entry_;
    std::string currentOperator_;
    std::string previousOperator_;
    char key_ = 0;  // the last key taken: the key before, for the next one
    int keyCount_ = 1;
    bool equals_ = false;
    bool power_ = false;
    bool operatorPressed_ = false;
    CalculatorDisplay display_;
};

}  // namespace quorbit
