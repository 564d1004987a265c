/* The basic suite carried in every message and the block allocator. */
#ifndef VT27_API_SP_SUITES_H
#define VT27_API_SP_SUITES_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct BasicSuite {
  /* Fetches a suite by name and version into *suite. [any message]
   * 0 and the same pointer on every call; kStatusSuiteNotFound (and *suite untouched) for an
   * unknown name or version; kStatusBadParameter for null arguments. */
  Status(API_CALL* AcquireSuite)(const char* name, int32_t version, const void** suite);
  /* Gives back one acquisition. [any message]  kStatusSuiteNotFound if none is held. */
  Status(API_CALL* ReleaseSuite)(const char* name, int32_t version);
  /* Non-zero when both strings are equal; 0 when either is null. [any message] */
  int32_t(API_CALL* IsEqual)(const char* a, const char* b);
} BasicSuite;

typedef struct BlocksSuite {
  /* Allocates size bytes (not cleared) into *block; debugName may be null. [outermost call]
   * 0, or kStatusOutOfMemory / kStatusBadParameter with *block left null. */
  Status(API_CALL* AllocateBlock)(size_t size, const char* debugName, void** block);
  /* Frees a block this suite allocated; null is accepted. [outermost call]
   * kStatusBadParameter for a pointer the host did not hand out. */
  Status(API_CALL* FreeBlock)(void* block);
} BlocksSuite;

/* Acquired, never called. */
typedef struct AccessSuite AccessSuite;

#ifdef __cplusplus
}
#endif
#endif
