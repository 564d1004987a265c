// The host's artwork suites with a recorder in front: every call the warp engine makes to
// them is written down with its arguments and then served by the host as usual (through its
// call gate, so logging and fault injection still apply). One recorder may be installed at a
// time; it must outlive the plug-in's use of the session.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "api/art_suites.h"
#include "host/session.h"

namespace warp_test {

class RecordingSuites {
 public:
  explicit RecordingSuites(host::Session& session);
  ~RecordingSuites();
  RecordingSuites(const RecordingSuites&) = delete;
  RecordingSuites& operator=(const RecordingSuites&) = delete;

  struct BoundsCall {
    ArtHandle art;
    Status status;
    RealRect bounds;  // as the host answered
  };
  struct RectCall {
    float centerX, centerY, width, height;
    std::int32_t reversed;
  };
  struct EnvelopeCall {
    std::vector<ArtHandle> art;
    EnvelopeOptions options;
  };
  struct WarpCall {
    std::int32_t style;
    float bend, horizontal, vertical;
    std::int32_t orientation;  // 1 = vertical
  };
  struct ActionKey {
    std::int32_t key;
    std::int32_t value;
    bool operator==(const ActionKey&) const = default;
  };

  std::vector<BoundsCall> bounds;
  std::vector<RectCall> rects;
  std::vector<EnvelopeCall> envelopes;
  std::vector<WarpCall> warps;
  std::vector<ActionKey> actionKeys;

  // GetArtType reports this art as a group (the host's own answer otherwise).
  ArtHandle reportAsGroup = nullptr;

  void Clear();

 private:
  ArtSuite art_;
  ShapeConstructionSuite shapes_;
  EnvelopeSuite envelopes_;
  ActionManagerSuite actions_;
};

}  // namespace warp_test
