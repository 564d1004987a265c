# Cross-builds for 32-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-i686-posix):
#
#   cmake -S . -B build/windows/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         --toolchain "$PWD/cmake/toolchains/i686-w64-mingw32.cmake" -DVT27_PLUGINS_ONLY=ON
#
# The posix threads flavour, because GoogleTest needs std::mutex, which the win32 flavour of
# GCC 12 lacks. Nothing here starts a thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(VT27_TARGET_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${VT27_TARGET_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VT27_TARGET_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VT27_TARGET_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VT27_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 scalar arithmetic, as on x86-64: every float and double operation rounds exactly as in
# the native build (x87 would keep 80-bit intermediates), so documents match bit for bit.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# libgcc, libstdc++ and winpthread are linked in: a plug-in is one file that needs only the
# system's DLLs.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under Wine when it is installed (ctest uses the emulator).
find_program(VT27_WINE wine)
if(VT27_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VT27_WINE})
endif()
