// The business module's message boxes: the ordinary cursor while a box shows, and the hourglass
// back after it when the module was busy before it.
#pragma once

#include "kit/widgets/msgdlg.h"

class TVirkPrompt : public TQtPrompt {
public:
  void Message(const std::string& text, TMsgKind kind) override;
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override;
};
