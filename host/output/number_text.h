// Numbers as the writers print them: a float in the shortest text that reads back as the
// same float, so that every value of the document survives a round trip exactly.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace host::output {

// Shortest round-trip text ("1", "0.1", "-2.5e-08"); "null" for a non-finite value, which the
// document never holds.
void WriteFloat(std::ostream& out, float value);
// The same text, appended (for long runs of numbers built before one write).
void AppendFloat(std::string& text, float value);
void WriteInteger(std::ostream& out, std::int64_t value);

}  // namespace host::output
