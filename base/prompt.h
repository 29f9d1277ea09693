// How core code talks to the user: messages, questions, the busy state and progress.
// The windowed modules install the Qt implementation; tests install TScriptedPrompt;
// unattended runs keep the default, which answers the default button and logs the text.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The answer codes of the original message boxes.
enum class TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
  mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

enum class TMsgKind { Information, Warning, Error, Confirmation };

// YesNoAll: Yes and No, and All for the same answer to every further question of its kind.
enum class TMsgButtons { Ok, YesNo, YesCancel, OkCancel, YesNoCancel, YesNoAll };

class IPrompt {
public:
  virtual ~IPrompt() = default;
  virtual void Message(const std::string& text, TMsgKind kind) = 0;
  // Asks and returns the answer; Default is the button that has the focus.
  virtual TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                           TModalResult defaultAnswer) = 0;
  // The same with a Help button beside the others that opens help topic HelpContext and leaves
  // the question open; a prompt that shows no help asks as Ask.
  virtual TModalResult AskWithHelp(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                                   TModalResult defaultAnswer, int helpContext) {
    (void)helpContext;
    return Ask(text, kind, buttons, defaultAnswer);
  }
  virtual void SetBusy(bool busy) = 0;
  // Position of Max; Text may be empty.
  virtual void Progress(int position, int max, const std::string& text) = 0;
};

// The installed prompt; never null.
IPrompt& Prompt();
// Installs a prompt and returns the previous one; nullptr installs the unattended default.
std::shared_ptr<IPrompt> SetPrompt(std::shared_ptr<IPrompt> prompt);

void ShowInfo(const std::string& text);
void ShowWarning(const std::string& text);
void ShowError(const std::string& text);
bool AskYesNo(const std::string& text, bool defaultYes = true);
bool AskYesCancel(const std::string& text, bool defaultYes = true);
bool AskOkCancel(const std::string& text, bool defaultOk = true);
// Yes, No and Help (topic HelpContext).
bool AskYesNoHelp(const std::string& text, int helpContext, bool defaultYes = true);
void ReportProgress(int position, int max, const std::string& text = {});

// Holds the busy state for a scope; nests, and an exception restores it.
class TBusyScope {
public:
  TBusyScope();
  ~TBusyScope();
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;
};

// Unattended: answers the default, appends each text to Log.
class TUnattendedPrompt : public IPrompt {
public:
  void Message(const std::string& text, TMsgKind kind) override;
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override;
  void SetBusy(bool) override {}
  void Progress(int, int, const std::string&) override {}
  std::vector<std::string> Log;
};

// Test double: answers from a script in order and records every text it was shown.
// A question with no scripted answer left takes the default and is recorded as unanswered.
class TScriptedPrompt : public IPrompt {
public:
  void Message(const std::string& text, TMsgKind kind) override;
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override;
  TModalResult AskWithHelp(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                           TModalResult defaultAnswer, int helpContext) override;
  void SetBusy(bool busy) override;
  void Progress(int position, int max, const std::string& text) override;

  std::deque<TModalResult> Answers;
  std::vector<std::string> Messages;   // texts of Message
  std::vector<std::string> Questions;  // texts of Ask
  std::vector<int> HelpContexts;       // of each question, 0 without a Help button
  int Unanswered = 0;
  int BusyDepth = 0;
  int MaxBusyDepth = 0;
  std::vector<std::pair<int, int>> ProgressSteps;
};

// Installs a prompt for a scope and restores the previous one.
class TPromptOverride {
public:
  explicit TPromptOverride(std::shared_ptr<IPrompt> prompt);
  ~TPromptOverride();
  TPromptOverride(const TPromptOverride&) = delete;
  TPromptOverride& operator=(const TPromptOverride&) = delete;

private:
  std::shared_ptr<IPrompt> Previous;
};
