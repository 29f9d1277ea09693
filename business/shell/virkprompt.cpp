#include "business/shell/virkprompt.h"

#include <QApplication>

namespace {

// Over the cursor the screen had; the one before comes back with the end of the scope.
class TStandardCursor {
public:
  TStandardCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~TStandardCursor() { QApplication::restoreOverrideCursor(); }
  TStandardCursor(const TStandardCursor&) = delete;
  TStandardCursor& operator=(const TStandardCursor&) = delete;
};

}  // namespace

void TVirkPrompt::Message(const std::string& text, TMsgKind kind) {
  const TStandardCursor cursor;
  TQtPrompt::Message(text, kind);
}

TModalResult TVirkPrompt::Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                              TModalResult defaultAnswer) {
  const TStandardCursor cursor;
  return TQtPrompt::Ask(text, kind, buttons, defaultAnswer);
}
