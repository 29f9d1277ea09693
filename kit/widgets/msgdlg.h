// Message boxes with the original's button sets and answer codes, and the prompt that
// the windowed modules install so that core code asks the user through them.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/prompt.h"

class QWidget;

// The buttons of the message dialogs, in their fixed order.
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = std::set<TMsgDlgBtn>;
struct TMsgDlgButtonDef {
  const char* Name;
  const char* Caption;
  TModalResult Result;  // none for Help, which shows the help topic instead
};
// The one table of the buttons' names, captions and answers.
const TMsgDlgButtonDef& MsgDlgButton(TMsgDlgBtn button);
// The button that Escape and closing a message box answer: Cancel, else No, else OK; none
// when the set has none of them.
std::optional<TMsgDlgBtn> MsgDlgCancelButton(const TMsgDlgButtons& buttons);

// The texts' "\r\n" and "\n\r" pairs, and a lone "\r" or "\n", as one line break each.
std::string ScreenLineBreaks(const std::string& text);

// Shows a modal message box titled with the application title (or Caption when given);
// answers the button pressed, Cancel (or No/OK where there is no Cancel) when closed.
// ButtonCaptions, when given, replace the buttons' captions in order.
TModalResult MessageDlg(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                        TModalResult defaultAnswer, const std::string& caption = {},
                        const std::vector<std::string>& buttonCaptions = {});

// A notice that never takes the keys from an entry table: while one has the focus, the box
// stands beside the work without the focus or the keys and closes with its OK; otherwise it is
// the prompt's message box. The boxes of the first kind are named "kvNotice".
void ShowNotice(const std::string& text, TMsgKind kind);

// IPrompt on message boxes; the busy state is the hourglass cursor.
class TQtPrompt : public IPrompt {
public:
  void Message(const std::string& text, TMsgKind kind) override;
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override;
  void SetBusy(bool busy) override;
  void Progress(int position, int max, const std::string& text) override;

private:
  int BusyDepth = 0;
};
