// "AI Path Suite", "AI Path Style Suite" and "AI Transform Art Suite": the geometry and paint
// of paths.
#include <algorithm>
#include <span>

#include "host/suites/art_suites.h"

namespace host {
namespace {

// body(path) for a handle that names a path.
template <typename Body>
Status WithPath(ArtHandle handle, Body&& body) {
  // Only plain paths pass. Compound paths and every other art type are rejected here, although
  // GetPathStyle also accepts compound paths.
  return WithArt(handle, [&](Art& art) -> Status {
    return art.Type() == kArtPath ? body(art) : kStatusBadParameter;
  });
}

Status API_CALL GetPathSegmentCount(ArtHandle path, std::int16_t* count) noexcept {
  return Guarded("GetPathSegmentCount", [&]() -> Status {
    return WithPath(path, [&](Art& p) -> Status {
      if (!count) return kStatusBadParameter;
      *count = static_cast<std::int16_t>(p.Segments().size());
      return kStatusOk;
    });
  });
}

Status API_CALL SetPathSegmentCount(ArtHandle path, std::int16_t count) noexcept {
  return Guarded("SetPathSegmentCount", [&]() -> Status {
    return WithPath(path,
                    [&](Art& p) -> Status { return CurrentDocument().SetSegmentCount(p, count); });
  });
}

Status API_CALL GetPathSegments(ArtHandle path, std::int16_t index, std::int16_t count,
                                PathSegment* segments) noexcept {
  return Guarded("GetPathSegments", [&]() -> Status {
    return WithPath(path, [&](Art& p) -> Status {
      const auto& all = p.Segments();
      // The sum is taken in size_t, after negative values are rejected. Example: with 4 segments,
      // index 2 and count 2 pass (2 + 2 = 4), but index 3 and count 2 fail. A count of 0 with null
      // segments is accepted and copies nothing.
      if (index < 0 || count < 0 || (count > 0 && !segments) ||
          std::size_t(index) + std::size_t(count) > all.size())
        return kStatusBadParameter;
      std::copy_n(all.begin() + index, count, segments);
      return kStatusOk;
    });
  });
}

Status API_CALL SetPathSegments(ArtHandle path, std::int16_t index, std::int16_t count,
                                const PathSegment* segments) noexcept {
  return Guarded("SetPathSegments", [&]() -> Status {
    return WithPath(path, [&](Art& p) -> Status {
      // Only the count and the pointer are checked here. The index, and whether index + count fits
      // the path, are left to Document::SetSegments.
      if (count < 0 || (count > 0 && !segments)) return kStatusBadParameter;
      return CurrentDocument().SetSegments(
          p, index, std::span<const PathSegment>(segments, std::size_t(count)));
    });
  });
}

Status API_CALL SetPathClosed(ArtHandle path, std::int32_t closed) noexcept {
  return Guarded("SetPathClosed", [&]() -> Status {
    return WithPath(path,
                    [&](Art& p) -> Status { return CurrentDocument().SetClosed(p, closed != 0); });
  });
}

Status API_CALL GetPathStyle(ArtHandle path, PathStyle* style) noexcept {
  return Guarded("GetPathStyle", [&]() -> Status {
    return WithArt(path, [&](Art& a) -> Status {
      // Reading a style needs a path or a compound path. SetPathStyle below makes no type check of
      // its own.
      if (!style || (a.Type() != kArtPath && a.Type() != kArtCompoundPath))
        return kStatusBadParameter;
      *style = a.Style();
      return kStatusOk;
    });
  });
}

Status API_CALL SetPathStyle(ArtHandle path, const PathStyle* style) noexcept {
  return Guarded("SetPathStyle", [&]() -> Status {
    return WithArt(path, [&](Art& a) -> Status {
      return style ? CurrentDocument().SetStyle(a, *style) : kStatusBadParameter;
    });
  });
}

Status API_CALL TransformArt(ArtHandle art, const RealMatrix* matrix, float lineScale,
                             std::int32_t flags) noexcept {
  return Guarded("TransformArt", [&]() -> Status {
    return WithArt(art, [&](Art& a) -> Status {
      // lineScale and flags reach Document::Transform as given; only a null matrix is rejected
      // here.
      return matrix ? CurrentDocument().Transform(a, *matrix, lineScale, flags)
                    : kStatusBadParameter;
    });
  });
}

constexpr PathSuite kPath = {GetPathSegmentCount, SetPathSegmentCount, GetPathSegments,
                             SetPathSegments, SetPathClosed};
constexpr PathStyleSuite kPathStyle = {GetPathStyle, SetPathStyle};
constexpr TransformArtSuite kTransformArt = {TransformArt};

}  // namespace

const PathSuite* PathSuiteTable() { return &kPath; }
const PathStyleSuite* PathStyleSuiteTable() { return &kPathStyle; }
const TransformArtSuite* TransformArtSuiteTable() { return &kTransformArt; }

}  // namespace host
