#pragma once
#include <concepts>
#include <string>
#include <string_view>

namespace quorbit {

// How much of a value is meant. The functions below take a double, and
// callers pass what they hold: a float widens to a double exactly, but its
// exact binary value is seldom the decimal the user typed (2.675f is
// 2.67499995...). So a value held in single precision is first read back as
// the shortest decimal that gives the same float ("2.675") and that decimal
// is rounded; the figure then shows what the user expects (2.68).
//
// Single: the value is a float (the usual case for amounts). When the double
//   is not exactly a float, it was computed in double precision and is read
//   as a double.
// Double: the value is held in double precision (the calculator, the
//   transaction fields, the net worth sums); it is always read as a double,
//   so 1234567.875 keeps its last digits instead of the float's 1234567.9.
enum class Precision { Single, Double };

// Lays a value out by a number mask: "#" digit positions, at most one "."
// and "," marks before the point (each one more position; any comma turns on
// grouping by three). The value is rounded to the mask's decimals, halves
// away from zero, and right-aligned; "-" goes right before the first digit;
// a lone "0" is written before the point when the integer part is 0 and a
// position is left for it. A value that does not fit is never cut: it is
// written as "%" and the value in full with the mask's decimals and commas,
// wider than the field. A value that rounds to zero has no "-". Not a number
// and the infinities fill the mask's width with "*" (at least one).
std::string formatWithMask(double value, std::string_view mask, Precision precision = Precision::Single);

// A number by itself: "-" or a blank, the digits, a trailing blank
// (12 -> " 12 ", -3 -> "-3 ", 0.5 -> " .5 "). The digits are the shortest
// form with at most seven significant digits (rounded halves away from
// zero): no trailing zeros after a point, no point for a whole number and
// no "0" before it. When that fixed form would need more than seven digits
// (1E+07 and up, or many zeros after the point) the scaled form is written
// instead: 12345678 -> " 1.234568E+07 ", 0.000012345678 -> " 1.234568E-05 ",
// while 0.0000001 stays " .0000001 ". Not a number and the infinities are
// " NAN ", " INF " and "-INF ".
std::string plainNumber(double value, Precision precision = Precision::Single);

// A number joined into a longer text: "-" or a blank and the digits, no
// trailing blank (5 -> " 5").
std::string numberText(double value, Precision precision = Precision::Single);

// Record, account, page and line numbers are often held as integers; they
// are written by the same rules, without a cast at every call.
template <std::integral Whole>
std::string plainNumber(Whole value) {
    return plainNumber(static_cast<double>(value), Precision::Double);
}
template <std::integral Whole>
std::string numberText(Whole value) {
    return numberText(static_cast<double>(value), Precision::Double);
}

}  // namespace quorbit
