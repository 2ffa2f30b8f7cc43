#pragma once
// Fixed-width text and number formatting for records on disk.
// Strings are bytes (Latin-1, one character per byte); positions are 1-based
// where a routine takes a position. Separators are fixed, never the locale's.
#include <string>
#include <vector>

inline constexpr char kDecimalSeparator = '.';
inline constexpr char kTimeSeparator = ':';

std::string fnRTrimStr(const std::string& text);
std::string fnLTrimStr(const std::string& text);
std::string fnTrimStr(const std::string& text);
std::string fnPadRightStr(const std::string& text, int width);
std::string fnSpaces(int n);
std::string fnRepeatChar(int charCode, int n);
std::string fnRightChars(const std::string& text, int n);
std::string fnStuffStr(const std::string& text, int pos, int len, const std::string& insert);
std::string fnReplaceCharBy(const std::string& ch, const std::string& by, const std::string& text);
int fnIndexOfTrimmed(const std::vector<std::string>& strings, const std::string& text);
std::vector<std::string> fnExtractIniSection(const std::vector<std::string>& source, const std::string& header);

bool fnIsAllDigits(const std::string& text);
bool fnIsAllZeros(const std::string& text);
bool fnIsValidEmailPart(const std::string& text);
bool fnIsValidEmail(const std::string& text);

std::string fnFormatFixedReal(int width, int decimals, double value);
std::string fnZeroPadInt(long long value, int width);
float fnPercentOf(int a, int b);
long long fnIntPower(long long base, int exponent);
inline int fnMaxInt(int a, int b) { return a > b ? a : b; }
inline int fnMinInt(int a, int b) { return a < b ? a : b; }

std::string fnSecondsToHMS(long long seconds, int hourWidth);

// Integer conversion of a whole text (blanks around it allowed); throws
// std::invalid_argument when the text is not a number.
int fnStrToInt(const std::string& text);
// The same, answering fallback instead of throwing.
int fnStrToIntDef(const std::string& text, int fallback);
// A whole number of the range of long long, blanks around it allowed: false
// for a text that is anything else, number then unchanged.
bool fnReadWholeNumber(const std::string& text, long long& number);
