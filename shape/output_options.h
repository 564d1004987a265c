// Where and in what form a run's shapes end up: a new layer for the run, a symbol per shape,
// a random warp envelope per shape.
#pragma once

#include "api/records.h"
#include "shape/shape_params.h"

namespace shape {

// Inserts one layer above all others; the host makes it current, so the run's art lands in it.
Status InsertRunLayer();
// Makes the shape's path into a document symbol (the path stays in the artwork).
Status Symbolize(ArtHandle path);
// Wraps the path in a 200 x 200 point envelope centred on the shape's centre, with a random
// warp style, bend, distortions and orientation.
Status WrapInRandomWarp(ArtHandle path, RealPoint centre);

}  // namespace shape
