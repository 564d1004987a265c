// Reads named sections out of an ELF shared library on disk, without loading it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

// The contents of the wanted sections that the file has; throws std::runtime_error when the
// file cannot be read or is not a well-formed 64- or 32-bit little-endian ELF file.
std::map<std::string, std::vector<std::uint8_t>> ReadElfSections(
    const std::string& path, const std::vector<std::string>& wanted);

// The names of the symbols the library exports (defined, global or weak, default visibility),
// sorted. Throws as ReadElfSections does.
std::vector<std::string> ListExportedSymbols(const std::string& path);

}  // namespace host
