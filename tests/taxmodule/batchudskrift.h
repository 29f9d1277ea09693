// The tax printouts of a case's customer as the batch print makes them: the customer saved as a
// user would, the program run on it unattended, its PDF files read back as text by printout name;
// then the customer opened and computed again, for the figures the checks compare with.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "common/pdftools.h"
#include "data/gemkunde.h"
#include "programproces.h"
#include "shellfixture.h"

class TBatchUdskriftTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    Offscreen = std::make_unique<TEnvOverride>("QT_QPA_PLATFORM", "offscreen");
    NoCups = std::make_unique<TEnvOverride>("CUPS_SERVER", Dir.Sandbox.Dir.File("no-cups"));
    SetKontroller(false);
    MakeForm();
  }
  // Navn names the screenshots KV_SCREENSHOTS asks for.
  std::map<std::string, std::string> BatchUdskrifter(const std::function<void(TKundeSession&)>& saet,
                                                     const std::string& navn) {
    const std::string sti = MakeKunde("80002.9D1", 100000, 1);
    saet(Form->Session);
    SetKundeBeregningstype(Form->Session.Kunde(), 1);
    Form->SetDataChanged(true);
    EXPECT_TRUE(Form->SaveKunde());
    // The program closed, the batch print runs on the file; then the program opens it again.
    Form.reset();
    const std::string err = Dir.Sandbox.Dir.File("batch.err");
    const pid_t pid = StartProgram({"/O=TST", "/K=" + sti, "/W=4", "/Z=32", "/0"}, err);
    EXPECT_EQ(WaitProgram(pid, 120), cBatchFaerdig) << ReadFileBytes(err);
    MakeForm();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
    Form->OpenKunde(sti, true);
    EXPECT_TRUE(Form->Beregning.RunZediBeregning(false));
    std::map<std::string, std::string> ud;
    for (const auto& e : std::filesystem::directory_iterator(Dir.DataFolder())) {
      const std::string fil = e.path().filename().string();
      static const std::regex re(R"(Testprint 80002 \d+ (.*)\.pdf)");
      std::smatch m;
      if (std::regex_match(fil, m, re)) {
        ud[m[1].str()] = PdfText(e.path().string());
        SavePdfScreenshots(e.path().string(), navn + "_" + m[1].str());
      }
    }
    return ud;
  }
  std::unique_ptr<TEnvOverride> Offscreen, NoCups;
};
