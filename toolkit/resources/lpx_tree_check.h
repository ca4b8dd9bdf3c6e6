// Checking the links of a loaded dialog tree.
#pragma once

#include "lpx/resources.h"

namespace lpxload {

// True when the next, head and tail links of the objects form one tree rooted at object 0:
// every link is -1 or an object number, the root's next is -1, each object's children run
// from its head through next links to its tail, whose next leads back to it, and every object
// is reached exactly once. A tree that fails this would send the walks of the dialog code
// outside the object table or round in circles.
bool TreeLinksAreSound(const LpxDialogTree& tree);

}  // namespace lpxload
