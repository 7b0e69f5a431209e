#include "utilities/data/calculator_keys.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/number_layout.h"

namespace quorbit {
namespace {

constexpr std::string_view MakeAnEntry = "MAKE AN ENTRY   ";
constexpr std::string_view WhatOperator = "WHAT OPERATOR?";
constexpr std::string_view ToWhatPower = "TO WHAT POWER?";
constexpr std::string_view MemoryErasedMessage = "               MEMORY ERASED              ";
constexpr std::string_view NotAnOperatorMessage = "'R' IS NOT AN OPERATOR - PRESS AN OPERATOR";
// A number being typed may take this many keys; the next one ends it as an
// operator would.
constexpr int LongestKeyCount = 14;

bool isDigit(char key) { return key >= '0' && key <= '9'; }
bool isOneOf(char key, std::string_view keys) { return keys.find(key) != std::string_view::npos; }
bool isArithmetic(char key) { return isOneOf(key, "+-*/^"); }

// The memory as the entry takes it on a recall: enough digits to come back
// as the same value.
std::string numberForEntry(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    return std::string(text, end);
}

}  // namespace

CalculatorEvent CalculatorKeys::press(unsigned char typed) {
    char key = static_cast<char>(typed >= 'a' && typed <= 'z' ? typed - 'a' + 'A' : typed);
    if (typed == 13) key = '=';
    const Outcome outcome = handle(key);
    if (outcome.next == Next::NewKey) startKey();
    return outcome.event;
}

// What the prompt line asks before the next key is read.
void CalculatorKeys::startKey() {
    if (!power_) {
        display_.prompt = MakeAnEntry;
        if (key_ == '=') {
            equals_ = true;
            display_.prompt = WhatOperator;
        }
    }
    if (key_ == '^') {
        power_ = true;
        display_.prompt = ToWhatPower;
    }
}

CalculatorKeys::Outcome CalculatorKeys::handle(char key) {
    if (key == 'E') {
        key_ = key;
        memory_ = 0;
        display_.message = MemoryErasedMessage;
        keyCount_ = 1;
        return {CalculatorEvent::MemoryErased, Next::NewKey};
    }
    display_.message.clear();
    // A recall would throw away the number being typed, or the result just
    // completed; it waits for an operator first.
    if (key == 'R' && !entry_.empty()) {
        display_.message = NotAnOperatorMessage;
        return {CalculatorEvent::NotAnOperator, Next::SameKey};
    }
    if (key == 'R' && currentOperator_ == "/" && memory_ == 0) return divisionByZero();
    if (key == 'R' && equals_) {
        display_.message = NotAnOperatorMessage;
        return {CalculatorEvent::NotAnOperator, Next::SameKey};
    }
    key_ = key;
    equals_ = false;

    if (operatorPressed_) {
        operatorPressed_ = false;
    } else {
        if (entry_.size() >= CalculatorEntryLength && isDigit(key)) {
            redraw();
            return {CalculatorEvent::TooManyDigits, Next::NewKey};
        }
        if (!isOneOf(key, "=^ASRECX") && (key < 42 || key > 61))
            return {CalculatorEvent::Refused, Next::SameKey};
    }

    if (key == 'X') {
        memory_ = 0;
        return clear(CalculatorEvent::Leave);
    }
    if (key == 'C') return clear(CalculatorEvent::Cleared);
    if (!isOneOf(key, "^=.ASRE") && (key == ',' || key < 42 || key > 57))
        return {CalculatorEvent::Refused, Next::NewKey};

    if (key == 'A' || key == 'S') {
        const double sign = key == 'A' ? 1 : -1;
        const bool withOperand = operand_ != 0;
        const double memory = memory_ + sign * (withOperand ? operand_ : result_);
        // A memory beyond every number could never be recalled as one.
        if (!std::isfinite(memory)) return divisionByZero();
        memory_ = memory;
        if (withOperand) key = key == 'A' ? '+' : '-';
        key_ = key;
    }
    if (isArithmetic(key) || key == '=') {
        previousOperator_ = currentOperator_;
        currentOperator_ = std::string(1, key);
        return processOperator(key);
    }
    if (key == 'A' || key == 'S') {
        display_.entry.clear();
        operand_ = entryValue();
        entry_.clear();
        return showResult();
    }
    return digitOrPoint(key);
}

CalculatorKeys::Outcome CalculatorKeys::digitOrPoint(char key) {
    if (key == 'R')
        entry_ = numberForEntry(memory_);
    else
        entry_ += key;
    if (key != '.') {
        operand_ = entryValue();
        if (currentOperator_ == "/" && operand_ == 0) return divisionByZero();
    }
    showOperand();
    if (++keyCount_ > LongestKeyCount) return processOperator(key);
    return {CalculatorEvent::None, Next::NewKey};
}

CalculatorKeys::Outcome CalculatorKeys::processOperator(char key) {
    operand_ = entryValue();
    entry_.clear();
    power_ = false;
    if (isArithmetic(key)) operatorPressed_ = true;
    display_.entry.clear();
    operandCount_ += 1;
    if (operandCount_ == 1) {
        result_ = operand_;
    } else {
        if (previousOperator_ == "+") result_ += operand_;
        if (previousOperator_ == "-") result_ -= operand_;
        if (previousOperator_ == "*") result_ *= operand_;
        if (previousOperator_ == "/") {
            if (operand_ == 0) return divisionByZero();
            result_ /= operand_;
        }
        if (previousOperator_ == "^") result_ = std::pow(result_, operand_);
        operand_ = 0;
    }
    // Zero to a negative power, a negative number to a fractional one, an
    // overflow: no number to show, and none to go on with.
    if (!std::isfinite(result_)) return divisionByZero();
    return showResult();
}

CalculatorKeys::Outcome CalculatorKeys::showResult() {
    // Below the negative limit too: the figure would run out of the box.
    if (result_ > CalculatorCapacity || result_ < -CalculatorCapacity) {
        memory_ = 0;
        return clear(CalculatorEvent::ExceedsCapacity);
    }
    display_.result = formatWithMask(result_, CalculatorResultMask, Precision::Double);
    keyCount_ = 1;
    return {CalculatorEvent::None, Next::NewKey};
}

CalculatorKeys::Outcome CalculatorKeys::divisionByZero() {
    key_ = 'C';
    return clear(CalculatorEvent::DivisionByZero);
}

CalculatorKeys::Outcome CalculatorKeys::clear(CalculatorEvent event) {
    result_ = 0;
    operand_ = 0;
    operandCount_ = 0;
    redraw();
    return {event, Next::NewKey};
}

// Drawing the calculator anew empties what was being typed and the
// operators; the figures are kept unless the caller cleared them.
void CalculatorKeys::redraw() {
    entry_.clear();
    currentOperator_.clear();
    previousOperator_.clear();
    key_ = 0;
    power_ = false;
    operatorPressed_ = false;
    keyCount_ = 1;
    display_ = CalculatorDisplay{};
}

double CalculatorKeys::entryValue() const {
    // Only digits and points are typed; a recall may add a sign or an
    // exponent. What does not read as a number is 0, as an empty entry.
    if (entry_.empty()) return 0;
    return std::strtod(entry_.c_str(), nullptr);
}

void CalculatorKeys::showOperand() {
    std::string shown = plainNumber(operand_, Precision::Double);
    if (shown.size() > CalculatorEntryLength) shown.resize(CalculatorEntryLength);
    display_.entry = shown;
}

}  // namespace quorbit
