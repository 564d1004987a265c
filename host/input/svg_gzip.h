// Compressed drawings (.svgz): gzip data inflated with the reader's bound on its size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host::svg {

// Whether data starts as gzip data does.
bool IsGzip(std::string_view data);

// The inflated data. Throws SvgError for data that is not whole, valid gzip, and for data that
// inflates to more than maxBytes (a "zip bomb" is refused as soon as it passes the bound).
std::string Inflate(std::string_view data, std::size_t maxBytes);

}  // namespace host::svg
