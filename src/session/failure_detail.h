#pragma once
// The words under a failure message: for an error of the campaign file, what happened to which
// file in plain words with the engine's words as detail; for any other error its own text.

#include <exception>
#include <string>

namespace varnholt::session {

std::string FailureDetail(const std::exception& error);

}  // namespace varnholt::session
