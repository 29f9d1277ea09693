// The connection control.
#include "kit/support/onlineco.h"

int TOnlineCtrl::Connect() {
  // The desktop keeps the machine's connection; there is no dialling to do here.
  return IsOnline() ? 1 : 2;
}

bool TOnlineCtrl::Disconnect(bool) {
  // Only a dialled connection would be hung up, and none ever is.
  FDialled = 0;
  return true;
}
