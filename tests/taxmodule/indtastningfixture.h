// The entry windows of field rows opened on a customer made as a user would make it.
#pragma once

#include <QApplication>
#include <functional>
#include <sstream>
#include <vector>
#include <stdexcept>
#include <string>

#include "base/numdate.h"
#include "data/gemkunde.h"
#include "data/kundesession.h"
#include "kit/widgets/entrygrid.h"
#include "shellfixture.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/entry/indtastningsvinduer.h"
#include "taxmodule/uskatind.h"
#include "tools/kvcalc/kvcalcrun.h"

class IndtastningTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterIndtastningsVinduer();
  }

  // A customer made as a user would, with the master data Stam changes and the calculation type.
  std::string MakeKunde(std::function<void(TStamdataRec&)> stam, uint8_t type = 1, double loen = 400000) {
    MakeForm();
    if (MainWindowShown) {
      Form->show();
      Form->FirstActivate();
      QApplication::processEvents();
    }
    TVinduesFabrikker& f = VinduesFabrikker();
    f.StamData = [stam](TStamdataRec& rec, bool& changed) {
      rec.CivilSt = 2;
      rec.Navn1.Set("Test Person");
      rec.Navn2.Set("Anden Person");
      rec.KommuneNr[0] = rec.KommuneNr[1] = 101;
      if (stam) stam(rec);
      changed = true;
      return true;
    };
    const std::string path = Dir.DataFile("10001.9D1");
    f.GemKundeFil = [path](const std::string&, const std::string&, const std::string&) { return path; };
    Form->miNewClick();
    SetKundeBeregningstype(Form->Session.Kunde(), type);
    SetLoen(1, loen);
    Form->SetDataChanged(true);
    EXPECT_TRUE(Form->SaveKunde());
    return path;
  }
  // The main window shown and started, as the program shows it, before the customer is made.
  bool MainWindowShown = false;
  static void Couple(TStamdataRec& r) { r.CivilSt = 1; }
  static void PartYear1(TStamdataRec& r) { r.SkplStart[0] = EncodeDateNum(1, 7, 2009); }
  // A couple whose person 1 died on 30 June in an undivided estate.
  static void UndividedEstate1(TStamdataRec& r) {
    r.CivilSt = 1;
    r.DodPerson = 2;
    r.DodSkifte = 2;
    r.DoedDato[0] = EncodeDateNum(30, 6, 2009);
  }

  template <class T>
  T& Open(TVindueArt art) {
    auto* w = dynamic_cast<T*>(Form->VisVindue(art));
    if (!w) throw std::runtime_error("the window did not open");
    return *w;
  }
  // Keys typed into a cell, then the cell left as the grid's Enter does.
  static bool Type(TfTqZediInd& f, int row, int col, const std::string& text) {
    TEntryGrid& g = f.Grid();
    if (!g.SetActiveCell(row, col)) return false;
    bool all = true;
    for (char c : text) all = g.KeyChar(std::string(1, c)) && all;
    g.StopEditing(true);
    return all;
  }
  double Felt(const char* nr, int person, int kolonne) {
    return Form->Session.Kunde().RecInd.Belob(nr).GetBel(person, kolonne);
  }
  // What the tool computes for the file with Extra options: the value printed for Name.
  static std::string Compute(const std::string& file, std::vector<std::string> extra, const char* name) {
    std::vector<std::string> args = {file};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"--compute", "--print", name});
    std::ostringstream out, err;
    EXPECT_EQ(RunKvcalc(args, out, err), 0) << err.str();
    const std::string line = out.str();
    return line.substr(line.find('=') + 1, line.find('\n') - line.find('=') - 1);
  }
  // The customer read back from its file into a session of its own.
  double GemtFelt(const std::string& path, const char* nr, int person, int kolonne) {
    MakeForm();
    Form->OpenKunde(path, true);
    return Felt(nr, person, kolonne);
  }
};

