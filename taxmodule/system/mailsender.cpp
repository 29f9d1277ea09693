// The mail through the desktop's mail program (xdg-email).
#include "taxmodule/system/mailsender.h"

#include <vector>

#include "platform/process.h"

TMailSender::TUdfald TMailSender::Send(const std::function<void()>& step) const {
  std::vector<std::string> args{"xdg-email"};
  if (!Subject.empty()) args.insert(args.end(), {"--subject", Subject});
  if (!Body.empty()) args.insert(args.end(), {"--body", Body});
  if (!Attachment.empty()) args.insert(args.end(), {"--attach", Attachment});
  const pid_t pid = PlatformSpawnProcess(args, {});
  if (pid <= 0) return TUdfald::IkkeStartet;
  int code = -1;
  if (!PlatformWaitForProcess(pid, LimitMs, step, &code)) {
    PlatformReapLater(pid);
    return TUdfald::SvarerIkke;
  }
  return code == 0 ? TUdfald::Sendt : TUdfald::IkkeStartet;
}
