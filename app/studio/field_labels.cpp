/*
 * Turns a camelCase record field name into a sentence-case label and offers it as the fallback
 * name of the dialog item that edits that field.
 */
#include "app/studio/field_labels.h"

#include <cctype>

#include "host/dialog/item.h"

namespace app::studio {

std::string FieldInWords(const char* fieldName) {
  std::string words;
  for (const char* c = fieldName; *c; ++c) {
    const auto ch = static_cast<unsigned char>(*c);
    if (words.empty()) {
      words += static_cast<char>(std::toupper(ch));
    } else if (std::isupper(ch)) {
      words += ' ';
      words += static_cast<char>(std::tolower(ch));
    } else {
      words += static_cast<char>(ch);
    }
  }
  return words;
}

host::dialog::FallbackName FieldNames(const FilterInfo& filter) {
  // Captures filter by reference, so the filter must outlive the returned function. The first
  // field whose item matches wins.
  return [&filter](const host::dialog::Item& item) {
    for (const shell::FieldInfo& field : filter.layout.fields)
      if (field.item == item.Id()) return FieldInWords(field.name);
    return std::string();
  };
}

}  // namespace app::studio
