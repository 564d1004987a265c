// Marks the library's one exported symbol; everything else is built hidden.
#pragma once

#if defined(_WIN32)
#define VT27_EXPORT __declspec(dllexport)
#else
#define VT27_EXPORT __attribute__((visibility("default")))
#endif
