/*
 * Shows the shell's two modal dialogs. ReportError walks the error string list for the entry whose
 * code matches, takes the message paired with it, and formats the code as text. It hands both to
 * ShowErrorDialog, whose init proc copies them into items 2 and 3. In both dialogs item 1 takes
 * the toolkit's default notify. Where a needed suite is missing, nothing is shown.
 */
#include "shell/error_report.h"

#include <cctype>
#include <cstring>

#include "shell/strings.h"
#include "shell/suite_slots.h"

namespace shell {

namespace {

constexpr std::int32_t kErrorStringList = 16050;
constexpr std::int32_t kAboutDialogTemplate = 16050;
constexpr std::int32_t kErrorDialogTemplate = 16051;
constexpr std::int32_t kEntryLength = 256;

// An entry starting with a digit or '-' is read as number text, any other as a four-character
// code, so both forms can sit in the list.
Status EntryValue(const char* entry) {
  const bool isNumber = entry[0] == '-' || std::isdigit(static_cast<unsigned char>(entry[0]));
  return isNumber ? CodeTextToNumber(entry) : FourCharToCode(entry);
}

Status API_CALL SetUpErrorDialog(DialogRef dialog) noexcept {
  if (!admItemSuite()) return kStatusOk;
  admItemSuite()->SetNotifyProc(admDialogSuite()->GetItem(dialog, 1), OkButtonNotify);
  const auto* text = static_cast<const ErrorDialogText*>(admDialogSuite()->GetUserData(dialog));
  if (!text) return kStatusOk;
  admItemSuite()->SetText(admDialogSuite()->GetItem(dialog, 2), text->message);
  admItemSuite()->SetText(admDialogSuite()->GetItem(dialog, 3), text->code);
  return kStatusOk;
}

Status API_CALL SetUpAboutBox(DialogRef dialog) noexcept {
  if (!admItemSuite()) return kStatusOk;
  admItemSuite()->SetNotifyProc(admDialogSuite()->GetItem(dialog, 1), OkButtonNotify);
  return kStatusOk;
}

}  // namespace

void API_CALL OkButtonNotify(ItemRef item, NotifierRef notifier) noexcept {
  if (admItemSuite()) admItemSuite()->DefaultNotify(item, notifier);
}

void ReportError(PluginMessage* message, Status code) {
  if (code == kStatusOk || code == kStatusStop) return;
  if (!admBasicSuite() || !admDialogSuite()) return;

  // Pairs of (code text, message) from entry 1 on; the list ends at the first empty entry.
  char entry[kEntryLength];
  std::int32_t i = 1;
  bool found = false;
  admBasicSuite()->GetIndexString(message->pluginRef, kErrorStringList, i, entry, kEntryLength);
  while (entry[0] != '\0') {
    if (EntryValue(entry) == code) {
      found = true;
      break;
    }
    i += 2;
    admBasicSuite()->GetIndexString(message->pluginRef, kErrorStringList, i, entry, kEntryLength);
  }

  ErrorDialogText text = {};
  // Without a match, i is the index of the empty entry that ended the list, so i - 1 is its last
  // message: with three pairs the loop stops at 7 and message 6 is used.
  const std::int32_t messageEntry = found ? i + 1 : i - 1;
  if (admBasicSuite()->GetIndexString(message->pluginRef, kErrorStringList, messageEntry,
                                      text.message, sizeof text.message))
    return;
  // Codes whose upper 16 bits are all zeros or all ones, such as -108 (shifted right by 16 it
  // gives -1), print as number text; larger ones print as four characters.
  const bool smallNumber = (code >> 16) == 0 || (code >> 16) == -1;
  char codeText[kEntryLength] = {};
  if (smallNumber)
    NumberToCodeText(code, codeText);
  else
    CodeToFourChar(code, codeText);
  // At most 15 characters fit beside the terminator in code[16].
  const std::size_t length = strnlen(codeText, sizeof text.code - 1);
  std::memcpy(text.code, codeText, length);
  text.code[length] = '\0';
  ShowErrorDialog(message, &text);
}

Status ShowErrorDialog(PluginMessage* message, ErrorDialogText* text) {
  if (!admDialogSuite()) return kStatusOk;
  admDialogSuite()->Modal(message->pluginRef, "Error Dialog", kErrorDialogTemplate, 0,
                          SetUpErrorDialog, text);
  return kStatusOk;
}

Status ShowAboutBox(PluginMessage* message) {
  if (!admDialogSuite()) return kStatusOk;
  admDialogSuite()->Modal(message->pluginRef, "About Dialog", kAboutDialogTemplate, 0,
                          SetUpAboutBox, nullptr);
  return kStatusOk;
}

}  // namespace shell
