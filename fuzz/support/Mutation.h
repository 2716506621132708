// Changing bytes at random nearly always ends in the parser. These mutations change one value, or one branch, instead.
#pragma once

#include "support/Target.h"

namespace fuzz {

std::string mutated(const std::string& input, Format format, unsigned seed);

}  // namespace fuzz
