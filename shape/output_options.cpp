/*
 * Puts a run's shapes into a new top layer, into symbols or into random warp envelopes, and each
 * step returns the host's status.
 */
#include "shape/output_options.h"

#include "shape/random_draws.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

Status InsertRunLayer() {
  LayerHandle layer = nullptr;
  return shell::layerSuite()->InsertLayer(nullptr, kPlaceAboveAll, &layer);
}

Status Symbolize(ArtHandle path) {
  SymbolHandle symbol = nullptr;
  return shell::symbolSuite()->NewSymbol(&symbol, path, 0);
}

Status WrapInRandomWarp(ArtHandle path, RealPoint centre) {
  const ShapeConstructionSuite* shapes = shell::shapeConstructionSuite();
  ArtHandle envelopeObject = nullptr;
  // Even odds between a centred shape and a centred rectangle as the envelope object; the status
  // of that call is not checked.
  if (Rnd() > 0.5f)
    shapes->NewCenteredShape(centre.h, centre.v, 200.0f, 200.0f, 0, &envelopeObject);
  else
    shapes->NewCenteredRect(centre.h, centre.v, 200.0f, 200.0f, 0, &envelopeObject);
  const EnvelopeOptions options = {0, 50};
  ArtHandle envelope = nullptr;
  VT27_TRY(shell::envelopeSuite()->MakeEnvelope(&path, 1, envelopeObject, &options, &envelope));

  std::int32_t style = static_cast<std::int32_t>(18.0f * Rnd());
  // Draws of 16, 17 and 0 all become style 0: 12.7 gives 12, while 16.4 gives 0.
  if (style > 15 || style < 1) style = 0;
  // Bend and each of the two distortions get their own sign draw and magnitude draw.
  const float u = DrawSign();
  const float bend = Rnd() * u;
  const float v = DrawSign();
  const float horizontal = Rnd() * v;
  const float w = DrawSign();
  const float vertical = Rnd() * w;
  const std::int32_t orientation = Rnd() > 0.5f ? 1 : 0;
  return shell::envelopeSuite()->SetEnvelopeWarp(envelope, style, bend, horizontal, vertical,
                                                  orientation);
}

}  // namespace shape
