/*
 * Reads named sections out of a little-endian ELF file of either class, and lists the names a
 * shared library exports. ReadElfSections reads the whole file into memory, reads the section
 * headers at the offsets the ELF header gives, and copies out each wanted section found by its
 * name in the section name table. Each header field is read through the bounds-checked Read, and
 * each section's extent is checked against the file size, so a truncated or malformed file throws
 * std::runtime_error. ListExportedSymbols builds on this by reading .dynsym entries against
 * .dynstr.
 */
#include "host/elf_sections.h"

#include <algorithm>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace host {

namespace {

template <typename T>
T Read(const std::vector<std::uint8_t>& file, std::uint64_t at) {
  // at is compared first, so file.size() - at cannot wrap around; memcpy also copes with fields
  // that are not aligned.
  if (at > file.size() || file.size() - at < sizeof(T))
    throw std::runtime_error("ELF structure runs past the end of the file");
  T value;
  std::memcpy(&value, file.data() + at, sizeof(T));
  return value;
}

// Larger files are refused unread.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

struct Section {
  std::uint32_t name;
  std::uint64_t offset, size;
};

}  // namespace

std::map<std::string, std::vector<std::uint8_t>> ReadElfSections(
    const std::string& path, const std::vector<std::string>& wanted) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  // One read of the whole file (a library is loaded for every host session); what is no
  // regular file reads as empty, and so as no ELF file.
  std::error_code error;
  // The error_code overloads report failure instead of throwing, and the single check below covers
  // both calls.
  const bool regular = std::filesystem::is_regular_file(path, error);
  const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
  if (error || size > kMaxFileBytes) throw std::runtime_error("cannot read " + path);
  std::vector<std::uint8_t> file(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size())))
    throw std::runtime_error("cannot read " + path);
  // Sixteen bytes is the identification block; shorter files are refused before any header field
  // is read.
  if (file.size() < 16 || std::memcmp(file.data(), "\x7f" "ELF", 4) != 0)
    throw std::runtime_error(path + " is not an ELF file");
  // Any class byte other than 2 is read with the 32-bit layout.
  const bool is64 = file[4] == 2;
  if (file[5] != 1) throw std::runtime_error(path + " is not little-endian");

  const std::uint64_t shoff = is64 ? Read<std::uint64_t>(file, 0x28) : Read<std::uint32_t>(file, 0x20);
  const std::uint16_t shentsize = Read<std::uint16_t>(file, is64 ? 0x3A : 0x2E);
  const std::uint16_t shnum = Read<std::uint16_t>(file, is64 ? 0x3C : 0x30);
  const std::uint16_t shstrndx = Read<std::uint16_t>(file, is64 ? 0x3E : 0x32);
  // A name-table index at or past shnum is refused, which also refuses a file with no section
  // headers.
  if (shstrndx >= shnum) throw std::runtime_error(path + ": no section name table");

  auto section = [&](std::uint16_t i) {
    const std::uint64_t at = shoff + std::uint64_t(i) * shentsize;
    Section s;
    s.name = Read<std::uint32_t>(file, at);
    s.offset = is64 ? Read<std::uint64_t>(file, at + 0x18) : Read<std::uint32_t>(file, at + 0x10);
    s.size = is64 ? Read<std::uint64_t>(file, at + 0x20) : Read<std::uint32_t>(file, at + 0x14);
    // Written as a subtraction, so a huge offset plus size cannot wrap past the check.
    if (s.offset > file.size() || file.size() - s.offset < s.size)
      throw std::runtime_error(path + ": a section runs past the end of the file");
    return s;
  };
  const Section names = section(shstrndx);

  std::map<std::string, std::vector<std::uint8_t>> found;
  for (std::uint16_t i = 0; i < shnum; ++i) {
    const Section s = section(i);
    // A name offset outside the name table skips that section instead of throwing.
    if (s.name >= names.size) continue;
    const char* begin = reinterpret_cast<const char*>(file.data() + names.offset + s.name);
    // strnlen stops at the table's end, so an unterminated name ends there instead of reading
    // beyond it.
    const std::string name(begin, strnlen(begin, names.size - s.name));
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    // When two sections share a wanted name, the later one replaces the earlier copy.
    found[name].assign(file.begin() + s.offset, file.begin() + s.offset + s.size);
  }
  return found;
}

std::vector<std::string> ListExportedSymbols(const std::string& path) {
  const auto sections = ReadElfSections(path, {".dynsym", ".dynstr"});
  // A file without a dynamic symbol table or its strings lists nothing.
  if (!sections.count(".dynsym") || !sections.count(".dynstr")) return {};
  const auto& symbols = sections.at(".dynsym");
  const auto& names = sections.at(".dynstr");
  // The class byte is read again from the file; ReadElfSections has already checked the
  // identification block.
  std::ifstream in(path, std::ios::binary);
  char ident[5] = {};
  in.read(ident, 5);
  const bool is64 = ident[4] == 2;
  // Symbol entries are 24 bytes in the 64-bit layout and 16 in the 32-bit one, with their fields
  // in a different order, hence the two offset sets below.
  const std::size_t size = is64 ? 24 : 16;

  std::vector<std::string> exported;
  for (std::size_t at = 0; at + size <= symbols.size(); at += size) {
    const auto name = Read<std::uint32_t>(symbols, at);
    const auto info = Read<std::uint8_t>(symbols, at + (is64 ? 4 : 12));
    const auto other = Read<std::uint8_t>(symbols, at + (is64 ? 5 : 13));
    const auto section = Read<std::uint16_t>(symbols, at + (is64 ? 6 : 14));
    const int binding = info >> 4;
    const bool globalOrWeak = binding == 1 || binding == 2;
    // Kept are only symbols defined in a section (index not 0), with global or weak binding and
    // default visibility (low two bits of other clear), whose name lies inside .dynstr.
    if (section == 0 || !globalOrWeak || (other & 3) != 0 || name >= names.size()) continue;
    const char* begin = reinterpret_cast<const char*>(names.data() + name);
    exported.emplace_back(begin, strnlen(begin, names.size() - name));
  }
  // Sorted by name; duplicate names are kept.
  std::sort(exported.begin(), exported.end());
  return exported;
}

}  // namespace host
