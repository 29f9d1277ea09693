// Takes an item out of a list that owns its items and frees it: the list's Delete only takes it
// out, as the program's own callers, which free or keep the item themselves, expect.
#pragma once

#include <cstdint>

#include "base/objlist.h"

inline void DropItem(TObjList& list, int32_t index) {
  delete list.GetItem(index);
  list.Delete(index);
}
