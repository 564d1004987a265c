// Counted strings (one length byte, then the characters) and the conversions between error
// codes and the code texts of the error table.
#pragma once

#include <cstdint>

#include "api/base.h"

namespace shell {

// In place: the characters move up one byte and the length goes into byte 0. Null (buffer
// untouched) when the text has 256 or more characters.
char* ToCountedString(char* buffer);
// In place: the counted characters move down one byte and a terminator follows them.
char* ToZeroTerminatedString(char* buffer);

// "-108" -> -108. The value is truncated and wrapped to 16 bits, so table numbers lie in
// -32768 to 32767. Uses the host's number conversion; 0 when the text is no number.
Status CodeTextToNumber(const char* text);
// "!sel" -> '!sel' (the first four characters, the first in the most significant byte).
Status FourCharToCode(const char* text);
// -108 -> "-108", written into text (256 bytes: the host writes a counted string there).
void NumberToCodeText(Status code, char* text);
// 'SEGM' -> "SEGM"; text holds at least 5 bytes.
void CodeToFourChar(Status code, char* text);

}  // namespace shell
