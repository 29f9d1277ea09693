// A mail with subject, text and one attachment handed to the user's mail program for editing
// and sending.
#pragma once

#include <string>

class TMailSender {
public:
  void SetSubject(const std::string& subject) { Subject = subject; }
  void SetBody(const std::string& body) { Body = body; }
  void SetAttachment(const std::string& path) { Attachment = path; }
  // False when no mail program could be started or it refused the mail.
  bool Send() const;

private:
  std::string Subject, Body, Attachment;
};
