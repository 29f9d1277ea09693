// The connection control of the downloads: makes sure the machine is online before a download
// and hangs up afterwards only a connection it dialled itself. This system runs where the
// network is the desktop's business: there is nothing to dial, so an online machine is the
// only case, and nothing is ever hung up.
#pragma once

#include <cstdint>

class TOnlineCtrl {
public:
  bool IsOnline() const { return true; }
  // 1 already online; 0 a connection was dialled; 2 none could be made.
  int Connect();
  // True unless a hang-up failed. Ask: the user is asked first.
  bool Disconnect(bool ask);
  int32_t DialledConnections() const { return FDialled; }

private:
  int32_t FDialled = 0;  // connections dialled here and not yet hung up
};
