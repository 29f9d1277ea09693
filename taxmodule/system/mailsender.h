// A mail with subject, text and one attachment handed to the user's mail program for editing
// and sending.
#pragma once

#include <functional>
#include <string>

class TMailSender {
public:
  void SetSubject(const std::string& subject) { Subject = subject; }
  void SetBody(const std::string& body) { Body = body; }
  void SetAttachment(const std::string& path) { Attachment = path; }
  // How the mail went to the mail program.
  enum class TUdfald { Sendt, IkkeStartet, SvarerIkke };
  // IkkeStartet when no mail program could be started or it refused the mail; SvarerIkke when it
  // had not answered after LimitMs (it is left running: the user may be writing the mail in it).
  // The windows are served by Step while it is waited for.
  TUdfald Send(const std::function<void()>& step = {}) const;
  int LimitMs = 60000;

private:
  std::string Subject, Body, Attachment;
};
