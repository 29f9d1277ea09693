// A record appended to an accounts list in a test, after the placeholder of the heading row.
#pragma once

#include <memory>

#include "base/objlist.h"

template <class Rec>
Rec& NyPost(std::unique_ptr<TObjList>& liste) {
  if (liste->GetCount() == 0) liste->Add(new Rec);
  auto* r = new Rec;
  liste->Add(r);
  return *r;
}
