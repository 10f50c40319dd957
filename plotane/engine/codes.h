#pragma once

namespace plotane::engine {

// One-byte codes of the compiled text.
inline constexpr unsigned char FirstFunctionCode = 0x80; // ABS
inline constexpr unsigned char LastFunctionCode = 0x94;  // factorial
inline constexpr unsigned char SquareCode = 0x87;        // CARRE
inline constexpr unsigned char ExpCode = 0x8A;           // EXP
inline constexpr unsigned char FactorialCode = 0x94;
inline constexpr unsigned char FirstReferenceCode = 0xA1; // F1
inline constexpr unsigned char LastReferenceCode = 0xAA;  // F10
inline constexpr unsigned char LessEqualCode = 0xAB;
inline constexpr unsigned char GreaterEqualCode = 0xBB;
inline constexpr unsigned char PiCode = 0xE3;
inline constexpr unsigned char SquareSign = 0xB2; // postfix "²" as typed
inline constexpr unsigned char DegreeSign = 0xB0;

inline constexpr int FunctionCount = 21;
inline constexpr int ReferenceCount = 10;

constexpr bool IsFunctionCode(unsigned char c) {
    return c >= FirstFunctionCode && c <= LastFunctionCode;
}
constexpr bool IsReferenceCode(unsigned char c) {
    return c >= FirstReferenceCode && c <= LastReferenceCode;
}
constexpr bool IsComparison(unsigned char c) {
    return c == '<' || c == '>' || c == LessEqualCode || c == GreaterEqualCode;
}
// Characters after which a "-" is a sign rather than a subtraction.
constexpr bool PrecedesUnaryMinus(unsigned char c) {
    return c == '(' || c == '*' || c == '+' || c == '-' || c == '/' || c == '^' || IsComparison(c);
}
// Bytes that stand for internal codes; typed in a source they would be read
// as functions, references, comparisons or pi, so they are refused there.
constexpr bool IsReservedSourceByte(unsigned char c) {
    return IsFunctionCode(c) || (c >= FirstReferenceCode && c <= LessEqualCode) ||
           c == GreaterEqualCode || c == PiCode;
}

} // namespace plotane::engine
