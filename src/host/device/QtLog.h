// Qt's warnings are about its own insides, and nothing that a parent could act on.
#pragma once

namespace host {

/// Sends them to the debug output.
void quietenQt();

}  // namespace host
