// A table report window of the accounts (the SK annex, the voucher list) on a session of its
// own: header and footer definitions in a temporary settings folder, a PDF printer, a scripted
// prompt, and the steps that drive a modal window and the loss of the focus.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "accounts/core/prkundesession.h"
#include "base/prompt.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "print/prthefo.h"
#include "print/ui/tqprint.h"

// Another window takes the focus; what the window posts on it runs.
inline void Deactivate(QWidget* w) {
  QEvent e(QEvent::WindowDeactivate);
  QApplication::sendEvent(w, &e);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// No print server: the printer list is empty unless a test answers. Set before anything asks.
inline const bool cTabelRapportUdenPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class TabelRapportTest : public ::testing::Test {
protected:
  // TempName names the temporary folder, PdfName the file the printer writes there.
  TabelRapportTest(const char* tempName, const std::string& pdfName) : Dir(tempName), PdfName(pdfName) {}

  void SetUp() override {
    ASSERT_TRUE(cTabelRapportUdenPrintServer);
    EnsureQtApp();
    S.StamData.CivilSt = 1;
    for (const char* file : {"HeadPR09.dat", "FootPR09.dat"}) {
      std::unique_ptr<TPrintDlg> d;
      if (file[0] == 'H') d = std::make_unique<TPrintHeaderDlg>();
      else d = std::make_unique<TPrintFooterDlg>();
      d->FileName = Dir.File(file);
      d->PrtCellsPageOne.GetCell(4)->Text = file[0] == 'H' ? "Forsiden" : "Bund forside";
      d->PrtCellsRemainPages.GetCell(4)->Text = file[0] == 'H' ? "Side %Side% af %Sider ialt%" : "Bund";
      d->IncludeLinePageOne = {false, true, false};
      d->IncludeLineRemainPages = {false, true, false};
      d->SaveToFile();
    }
    Printer.SetOutputFileName(Pdf());
  }
  void TearDown() override { Poll.reset(); }

  std::string Pdf() const { return Dir.File(PdfName); }
  // Runs Act once a modal window is up; with none after ten seconds, fails and closes what is
  // modal then, so that no test waits for ever.
  void WhenModal(std::function<void(QWidget&)> act) {
    Poll = std::make_unique<QTimer>();
    Poll->setInterval(5);
    const auto start = std::chrono::steady_clock::now();
    QObject::connect(Poll.get(), &QTimer::timeout, [this, act, start] {
      QWidget* w = QApplication::activeModalWidget();
      if (w) {
        Poll->stop();
        act(*w);
        if (QApplication::activeModalWidget() == w) w->close();
      } else if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
        Poll->stop();
        ADD_FAILURE() << "no modal window came up";
      }
    });
    Poll->start();
  }
  TTempDir Dir;
  const std::string PdfName;
  TPRKundeSession S;
  TTQPrinter Printer;
  std::unique_ptr<QTimer> Poll;
  std::shared_ptr<TScriptedPrompt> Scripted = std::make_shared<TScriptedPrompt>();
  TPromptOverride Scope{Scripted};
};
