#pragma once

// The client with the trusted roots as a parameter. Only fetchText and the client's own tests call
// it: the product always passes the compiled-in roots, and nothing at run time can add one.

#include <string>
#include <string_view>

#include "http_client.hpp"

namespace tallyra::detail {

// `rootsPem` is a bundle of PEM certificates; it must stay alive until the call returns.
Result<std::string> fetchTextTrusting(const std::string& url, const HttpOptions& options,
                                      std::string_view rootsPem);

// The compiled-in roots as one PEM bundle.
std::string_view embeddedRootsPem();

}  // namespace tallyra::detail
