#pragma once

namespace tagclean {

// Whether the flat-button control can be used. The registration gate comes
// later; until then start-up always goes on.
inline bool PassComponentGate() { return true; }

}  // namespace tagclean
