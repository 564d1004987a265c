// The artwork suite tables, one getter per suite, and what their operations share.
#pragma once

#include "api/art_suites.h"
#include "host/document/document.h"
#include "host/session.h"

namespace host {

const ArtSuite* ArtSuiteTable();
const PathSuite* PathSuiteTable();
const PathStyleSuite* PathStyleSuiteTable();
const TransformArtSuite* TransformArtSuiteTable();
const SwatchListSuite* SwatchListSuiteTable();
const ArtStyleSuite* ArtStyleSuiteTable();
const BlendStyleSuite* BlendStyleSuiteTable();
const SymbolSuite* SymbolSuiteTable();
const LayerSuite* LayerSuiteTable();
const EnvelopeSuite* EnvelopeSuiteTable();
const ShapeConstructionSuite* ShapeConstructionSuiteTable();
const MatchingArtSuite* MatchingArtSuiteTable();
const ActionManagerSuite* ActionManagerSuiteTable();

// The document the plug-in works on: the current session's.
inline Document& CurrentDocument() { return Session::Current().Doc(); }

// body(art) for the art the handle names; kStatusBadParameter when it names none in the
// document.
template <typename Body>
Status WithArt(ArtHandle handle, Body&& body) {
  Art* art = CurrentDocument().FindArt(handle);
  return art ? body(*art) : kStatusBadParameter;
}

// Answers the object made (art, a layer, a symbol) through out as its handle; out stays
// untouched unless the status is kStatusOk.
template <typename Object, typename Handle>
Status Answer(Status status, const Object* made, Handle* out) {
  if (status == kStatusOk) *out = Document::HandleOf(*made);
  return status;
}

}  // namespace host
