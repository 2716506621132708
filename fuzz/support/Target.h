// What each fuzz target defines, and how it reports a broken promise.
#pragma once

#include <string>

namespace fuzz {

/// How an input is built, so that most mutations can leave it well-formed.
enum class Format { lines, json, xml, bytes };

extern const Format inputFormat;
void tryInput(const std::string& input);

/// Ends the process, which makes the input a finding, unless the promise holds.
void require(bool holds, const char* promise);

/// True for a small share of the inputs, and always for the same ones. Launching the whole app takes as long as a
/// hundred runs of one controller, so only these inputs get it.
bool deservesWholeApp(const std::string& input);

}  // namespace fuzz
