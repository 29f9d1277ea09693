#include "base/prompt.h"

#include <mutex>

namespace {

std::mutex gPromptMutex;
std::shared_ptr<IPrompt> gPrompt;

std::shared_ptr<IPrompt> Current() {
  std::lock_guard<std::mutex> lock(gPromptMutex);
  if (!gPrompt) gPrompt = std::make_shared<TUnattendedPrompt>();
  return gPrompt;
}

}  // namespace

IPrompt& Prompt() { return *Current(); }

std::shared_ptr<IPrompt> SetPrompt(std::shared_ptr<IPrompt> prompt) {
  Current();
  std::lock_guard<std::mutex> lock(gPromptMutex);
  auto previous = gPrompt;
  gPrompt = prompt ? std::move(prompt) : std::make_shared<TUnattendedPrompt>();
  return previous;
}

void ShowInfo(const std::string& text) { Current()->Message(text, TMsgKind::Information); }
void ShowWarning(const std::string& text) { Current()->Message(text, TMsgKind::Warning); }
void ShowError(const std::string& text) { Current()->Message(text, TMsgKind::Error); }

bool AskYesNo(const std::string& text, bool defaultYes) {
  return Current()->Ask(text, TMsgKind::Confirmation, TMsgButtons::YesNo,
                        defaultYes ? TModalResult::mrYes : TModalResult::mrNo) == TModalResult::mrYes;
}

bool AskYesCancel(const std::string& text, bool defaultYes) {
  return Current()->Ask(text, TMsgKind::Confirmation, TMsgButtons::YesCancel,
                        defaultYes ? TModalResult::mrYes : TModalResult::mrCancel) == TModalResult::mrYes;
}

bool AskOkCancel(const std::string& text, bool defaultOk) {
  return Current()->Ask(text, TMsgKind::Confirmation, TMsgButtons::OkCancel,
                        defaultOk ? TModalResult::mrOk : TModalResult::mrCancel) == TModalResult::mrOk;
}

bool AskYesNoHelp(const std::string& text, int helpContext, bool defaultYes) {
  return Current()->AskWithHelp(text, TMsgKind::Confirmation, TMsgButtons::YesNo,
                                defaultYes ? TModalResult::mrYes : TModalResult::mrNo,
                                helpContext) == TModalResult::mrYes;
}

void ReportProgress(int position, int max, const std::string& text) {
  Current()->Progress(position, max, text);
}

TBusyScope::TBusyScope() { Current()->SetBusy(true); }
TBusyScope::~TBusyScope() { Current()->SetBusy(false); }

void TUnattendedPrompt::Message(const std::string& text, TMsgKind) { Log.push_back(text); }

TModalResult TUnattendedPrompt::Ask(const std::string& text, TMsgKind, TMsgButtons,
                                    TModalResult defaultAnswer) {
  Log.push_back(text);
  return defaultAnswer;
}

void TScriptedPrompt::Message(const std::string& text, TMsgKind) { Messages.push_back(text); }

TModalResult TScriptedPrompt::Ask(const std::string& text, TMsgKind, TMsgButtons,
                                  TModalResult defaultAnswer) {
  Questions.push_back(text);
  HelpContexts.push_back(0);
  if (Answers.empty()) {
    ++Unanswered;
    return defaultAnswer;
  }
  const TModalResult answer = Answers.front();
  Answers.pop_front();
  return answer;
}

TModalResult TScriptedPrompt::AskWithHelp(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                                          TModalResult defaultAnswer, int helpContext) {
  const size_t n = HelpContexts.size();
  const TModalResult answer = Ask(text, kind, buttons, defaultAnswer);
  // A derived prompt's Ask may not record the question.
  if (HelpContexts.size() > n) HelpContexts.back() = helpContext;
  else HelpContexts.push_back(helpContext);
  return answer;
}

void TScriptedPrompt::SetBusy(bool busy) {
  BusyDepth += busy ? 1 : -1;
  if (BusyDepth > MaxBusyDepth) MaxBusyDepth = BusyDepth;
}

void TScriptedPrompt::Progress(int position, int max, const std::string&) {
  ProgressSteps.emplace_back(position, max);
}

TPromptOverride::TPromptOverride(std::shared_ptr<IPrompt> prompt) : Previous(SetPrompt(std::move(prompt))) {}
TPromptOverride::~TPromptOverride() { SetPrompt(Previous); }
