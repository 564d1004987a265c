// The two filters as the command line knows them: library, filter name and record layout.
#pragma once

#include <array>
#include <span>
#include <string>

#include "app/record_file.h"
#include "host/document/document.h"

namespace app {

struct PageButton {
  const char* name;
  int button;  // the picture button that shows the page
};

struct FilterInfo {
  const char* command;   // "contoura" or "morfle"
  const char* library;   // file name of the plug-in without extension
  const char* filterName;
  RecordLayout layout;
  std::span<const PageButton> pages;
  // The record a new document's first Get Parameters would create.
  void (*fillDefaults)(std::span<unsigned char> record, const host::Document& document);
  // Whether the filter works on the selected paths (and so needs some to be selected).
  bool changesSelection = false;
};

const FilterInfo& Contoura();
const FilterInfo& Morfle();
// Null for an unknown name.
const FilterInfo* FindFilter(const std::string& command);

// The plug-in library: in dir when one is given; otherwise where an installed program keeps it
// (bin/filterhost -> lib/filterhost/plugins), then where the build tree puts it
// (build/X/app/filterhost -> build/X/plugins). Throws host::LoadError, naming the places
// looked at, when it is in none of them.
std::string PluginPath(const FilterInfo& filter, const std::string& dir);

}  // namespace app
