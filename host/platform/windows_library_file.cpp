// Plug-in libraries on Windows: DLLs whose property list is the US English resource "PIPL"
// 16000 and whose string lists and dialog templates are US English string tables and dialog
// resources, mapped with LoadLibrary.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "host/platform/library_file.h"
#include "host/platform/windows_resource_format.h"

namespace host::platform {

namespace {

constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr int kPropertyListId = 16000;
// The resource types by number: the RT_ macros follow the UNICODE setting.
const LPCWSTR kStringTableType = MAKEINTRESOURCEW(6);
const LPCWSTR kDialogType = MAKEINTRESOURCEW(5);

std::wstring Wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
  return wide;
}

BOOL CALLBACK CollectNumber(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR numbers) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<int>*>(numbers)->push_back(int(ULONG_PTR(name)));
  return TRUE;
}

std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message;
}

// The library file mapped as an image for reading only: its resources and headers can be
// read, none of its code runs and nothing it imports is loaded.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path)
      : module_(LoadLibraryExW(Wide(path).c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    if (!module_)
      throw std::runtime_error("cannot open " + path + ": " + SystemMessage(GetLastError()));
  }
  ~MappedFile() { FreeLibrary(module_); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // The US English resource of that type and number; empty when there is none.
  std::span<const std::uint8_t> Resource(LPCWSTR type, int id) const {
    HRSRC found = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), kUsEnglish);
    HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module_, found)};
  }

  // The numbers of the resources of that type, in any language.
  std::vector<int> Numbers(LPCWSTR type) const {
    std::vector<int> numbers;
    EnumResourceNamesW(module_, type, CollectNumber, reinterpret_cast<LONG_PTR>(&numbers));
    return numbers;
  }

  // The image's base address: a module mapped as a data file carries flags in its low bits.
  const std::uint8_t* Base() const {
    return reinterpret_cast<const std::uint8_t*>(ULONG_PTR(module_) & ~ULONG_PTR(3));
  }

 private:
  HMODULE module_;
};

}  // namespace

LibraryFile ReadLibraryFile(const std::string& path) {
  const MappedFile file(path);
  LibraryFile contents;
  const auto pipl = file.Resource(L"PIPL", kPropertyListId);
  contents.propertyList.assign(pipl.begin(), pipl.end());

  const std::vector<int> blocks = file.Numbers(kStringTableType);
  const std::vector<int> dialogs = file.Numbers(kDialogType);
  if (blocks.empty() && dialogs.empty()) return contents;
  try {
    ResourceSet& resources = contents.resources.emplace();
    for (int block : blocks)
      resources.strings.merge(ParseStringBlock(file.Resource(kStringTableType, block), block));
    for (int id : dialogs) {
      const auto bytes = file.Resource(kDialogType, id);
      if (!bytes.empty()) resources.dialogs[id] = ParseDialogTemplate(bytes, id);
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": resources: " + e.what());
  }
  return contents;
}

void* OpenLibrary(const std::string& path, std::string* error) {
  HMODULE library = LoadLibraryW(Wide(path).c_str());
  if (!library) *error = SystemMessage(GetLastError());
  return library;
}

PluginMainProc FindEntry(void* library, const std::string& name) {
  return reinterpret_cast<PluginMainProc>(
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name.c_str())));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

std::vector<std::string> ExportedNames(const std::string& path) {
  const MappedFile file(path);
  const std::uint8_t* base = file.Base();
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  std::vector<std::string> names;
  if (directory.Size == 0) return names;
  const auto* exports =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
  const auto* nameAddresses = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  const auto* nameOrdinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
  const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
  std::vector<bool> named(exports->NumberOfFunctions, false);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    names.emplace_back(reinterpret_cast<const char*>(base + nameAddresses[i]));
    if (nameOrdinals[i] < named.size()) named[nameOrdinals[i]] = true;
  }
  // Functions exported by ordinal alone appear as "#ordinal".
  for (DWORD i = 0; i < exports->NumberOfFunctions; ++i) {
    if (named[i] || functions[i] == 0) continue;
    std::string ordinal = "#";
    ordinal += std::to_string(exports->Base + i);
    names.push_back(std::move(ordinal));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace host::platform
