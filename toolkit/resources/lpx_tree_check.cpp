/*
 * Range-checks every link first, so that the walk from object 0 can then index the object table
 * without further tests.
 */
#include "resources/lpx_tree_check.h"

#include <vector>

namespace lpxload {

bool TreeLinksAreSound(const LpxDialogTree& tree) {
  const int n = tree.objectCount;
  if (n == 0) return true;
  auto valid = [n](int16_t link) { return link == -1 || (link >= 0 && link < n); };
  for (int i = 0; i < n; ++i) {
    const LpxObject* o = tree.objects[i];
    if (!valid(o->next) || !valid(o->head) || !valid(o->tail)) return false;
    if ((o->head == -1) != (o->tail == -1)) return false;
  }
  if (tree.objects[0]->next != -1) return false;
  std::vector<bool> seen(n, false);
  std::vector<int16_t> pending = {0};
  seen[0] = true;
  int reached = 1;
  while (!pending.empty()) {
    int16_t parent = pending.back();
    pending.pop_back();
    const LpxObject* p = tree.objects[parent];
    int16_t last = -1;
    for (int16_t child = p->head; child != -1 && child != parent; child = tree.objects[child]->next) {
      // Meeting an object twice, as in a ring of siblings 1, 2, 1, fails here, which also bounds
      // the walk.
      if (seen[child]) return false;
      seen[child] = true;
      ++reached;
      pending.push_back(child);
      last = child;
    }
    // A childless object has -1 on both sides.
    if (last != p->tail) return false;
    // The last child's next must be the parent (the loop above also ends at -1).
    if (last != -1 && tree.objects[last]->next != parent) return false;
  }
  // Objects linked only among themselves are never met above, so reached stays below n.
  return reached == n;
}

}  // namespace lpxload
