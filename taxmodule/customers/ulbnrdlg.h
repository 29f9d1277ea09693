// Serial numbers of a customer: up to nine files of the same year (serials 1 to 9), each an
// alternative version of the return with its own comment. TLbNrDlg runs the choice for one
// customer file; TZediLbNrDlg keeps the comment in the tax data's description too.
#pragma once

#include <array>
#include <functional>
#include <string>

class TKundeLocks;

struct TLbNrRec {
  int LbNr = -1;  // -1: no file has this serial
  std::string Kommentar;
};

class TfLbNrValg;

class TLbNrDlg {
public:
  virtual ~TLbNrDlg() = default;

  // A trailing "/" is added.
  void SetFolder(const std::string& folder);
  const std::string& Folder() const { return FFolder; }
  std::string FileName;  // the current customer file; the chosen one after Execute
  // The program's customer locks: a serial is deleted only while no one else holds the
  // customer. None: the folder's lock files are checked with locks of our own.
  TKundeLocks* Locks = nullptr;

  // True when the user chose a serial with OK.
  bool Execute();
  // Tests answer the window before it shows.
  std::function<bool(TfLbNrValg&)> RunForm;

  virtual std::string GetDefaultKommentar(const std::string& fileName);
  virtual void KommentarSaved(const std::string& fileName, const std::string& kommentar);

private:
  std::string FFolder;
};

class TZediLbNrDlg : public TLbNrDlg {
public:
  // The description text of the file's tax data; empty when it cannot be read.
  std::string GetDefaultKommentar(const std::string& fileName) override;
  // Also writes the comment into that description and saves the tax data.
  void KommentarSaved(const std::string& fileName, const std::string& kommentar) override;
};

// The file name of serial N: the name with its last character replaced by N.
std::string LbNrFileName(const std::string& fileName, int lbNr);
