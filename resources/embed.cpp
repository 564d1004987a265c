// Embeds a deliverable's resources in its library, where the reference host reads them from
// the file without any export: the property list in section .vt27_pipl and the string lists
// and dialog templates (JSON, zero-terminated) in section .vt27_rsrc.
#include "resources/pipl.h"

#ifndef VT27_RESOURCE_JSON
#error "VT27_RESOURCE_JSON must name the deliverable's resource file"
#endif

namespace {
[[gnu::section(".vt27_pipl"), gnu::used]] constexpr auto kEmbeddedPipl = resources::kPipl;
}  // namespace

asm(".pushsection .vt27_rsrc,\"a\"\n"
    ".incbin \"" VT27_RESOURCE_JSON "\"\n"
    ".byte 0\n"
    ".popsection\n");
