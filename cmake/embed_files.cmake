# Writes a C++ source that holds files as byte arrays, at build time, with nothing but CMake:
#
#   cmake -DDIR=web -DFILES="index.html;main.js" -DOUTPUT=page_files_data.cpp \
#         -DHEADER=app/studio/page_files.h -DNAMESPACE=app::studio -DFUNCTION=BuiltInPageFiles \
#         -P embed_files.cmake
#
# The source defines `std::span<const EmbeddedFile> FUNCTION()` (EmbeddedFile as HEADER declares
# it: a name relative to DIR and the file's bytes), in the order of FILES.
cmake_minimum_required(VERSION 3.20)

foreach(input DIR FILES OUTPUT HEADER NAMESPACE FUNCTION)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "embed_files.cmake needs -D${input}=...")
  endif()
endforeach()

set(arrays "")
set(rows "")
set(index 0)
foreach(name IN LISTS FILES)
  file(READ "${DIR}/${name}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # One line of the file a line; a trailing zero keeps an empty file's array legal.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPLACE "0x0a," "0x0a,\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char kFile${index}[] = {\n    ${bytes}0x00};\n")
  string(APPEND rows "      {\"${name}\", {reinterpret_cast<const char*>(kFile${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Generated at build time by embed_files.cmake from ${DIR}; edit those files instead.
#include \"${HEADER}\"

namespace ${NAMESPACE} {

namespace {
${arrays}}  // namespace

std::span<const EmbeddedFile> ${FUNCTION}() {
  static const EmbeddedFile kFiles[] = {
${rows}  };
  return kFiles;
}

}  // namespace ${NAMESPACE}
")
# Rewritten only when it changes, so that an unchanged page compiles nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${text}" @ONLY)
