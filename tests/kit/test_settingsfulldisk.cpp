// The window places and the file and box histories on a full disk: all the keys of one save go in one
// replacement of the INI file, so a failure at any file call leaves the file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/regini.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/fuldtdrev.h"
#include "kit/controls/chistcbx.h"
#include "kit/controls/filehist.h"
#include "kit/windows/ufbasedlg.h"

#ifndef KV_NO_FILE_FAULTS

namespace {

class TPlacedForm : public TfOIBaseDialog {
public:
  TPlacedForm() {
    SetName("fProbe");
    SetBorderStyle(TBorderStyle::bsSizeable);
  }
};

// A history of the INI file, loaded from the file as it is.
std::unique_ptr<TFileHistory> History(const std::string& ini, int count) {
  auto h = std::make_unique<TFileHistory>();
  h->HistoryCount = uint8_t(count);
  h->Persistens = TFileHistory::ptIniFile;
  h->SetIniFileName(ini);
  h->SetIniSectionName("Seneste");
  return h;
}

// The forms and histories that save are kept: as they go they would save once more, and that
// second save, with the disk no longer failing, is not the one under test.
TEST(KitSettingsOnAFullDisk, EachWriterLeavesTheFileAsItWas) {
  EnsureQtApp();
  SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  struct {
    const char* name;
    std::string before;
    std::function<void(const std::string& ini)> write;
  } cases[] = {
      {"a window's state, place and size",
       "[fProbe]\r\nFormState=0\r\nFormXPos=1\r\nFormYPos=2\r\nFormHeight=300\r\nFormWidth=400\r\n",
       [](const std::string& ini) {
         TPlacedForm* f = CreateForm<TPlacedForm>();
         f->DialogPos->Persistens = TDialogPos::ptIniFile;
         f->DialogPos->SetIniFileName(ini);  // restores the old place first
         f->SetBounds(10, 20, 310, 210);
         f->DialogPos->SaveAndDetach();
       }},
      {"the history renumbered by a new file", "[Seneste]\r\nFile1=/x/old1\r\nFile2=/x/old2\r\n",
       [](const std::string& ini) {
         TFileHistory* h = History(ini, 4).release();
         h->AddFile("/x/new");
         h->SaveFileHistory();
       }},
      {"a removal: the shortened list and the entries after it emptied", "[Seneste]\r\nFile1=/x/a\r\nFile2=/x/b\r\nFile3=/x/c\r\nFile4=/x/d\r\n",
       [](const std::string& ini) { History(ini, 2)->RemoveFile("/x/a"); }},
      {"a history box with a new text", "[Stier]\r\n1=a\r\n2=b\r\n",
       [](const std::string& ini) {
         auto* box = new THistoryCombo(new TForm);
         box->Persistens = THistoryCombo::ptIniFile;
         box->SetIniFileName(ini);
         box->SetIniSectionName("Stier");
         box->SetText("c");
         box->AddCurrentText();
         box->SaveHistory();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSettingsSandbox box;
    const std::string ini = box.Dir.File("KV.INI");
    ErSomFoerPaaFuldtDrev(ini, c.before, [&] { c.write(ini); });
  }
}

}  // namespace

#endif
