// The mail through the desktop's mail program (xdg-email).
#include "taxmodule/system/mailsender.h"

#include <vector>

#include "platform/process.h"

bool TMailSender::Send() const {
  std::vector<std::string> args{"xdg-email"};
  if (!Subject.empty()) args.insert(args.end(), {"--subject", Subject});
  if (!Body.empty()) args.insert(args.end(), {"--body", Body});
  if (!Attachment.empty()) args.insert(args.end(), {"--attach", Attachment});
  int code = -1;
  return PlatformStartProcess(args, true, &code) && code == 0;
}
