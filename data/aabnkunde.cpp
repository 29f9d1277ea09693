// Opening the current customer.
#include "data/aabnkunde.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "base/prompt.h"
#include "base/sysmulti.h"
#include "data/privdata.h"
#include "data/kundefilaabning.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "platform/atomicfile.h"
#include "data/helaar.h"
#include "data/zedinulstil.h"
#include "platform/findfile.h"

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string WithSlash(std::string folder) {
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/";
}

// The file of that name in the folder, found without regard to case; empty when none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  if (Exists(folder + name)) return folder + name;
  for (const TFoundEntry& e : PlatformFindEntries(folder, name))
    if (e.IsFile) return folder + e.Name;
  return {};
}

// What every open does to the tax data it has read: dates of field 0366 moved into the income year
// and the copied full-year amounts refreshed. True when a date moved.
// The places of field 0366 and of the copied full-year amounts in the record, found once.
struct TAarsSteder {
  uint32_t Dato0366;
  std::array<uint32_t, std::size(kHelaarsKopiFelter)> Kopier;
};

const TAarsSteder& AarsSteder() {
  static const TAarsSteder steder = [] {
    TAarsSteder a{};
    a.Dato0366 = TIndRec::Sted("0366", TFeltArt::Dato);
    for (std::size_t i = 0; i < a.Kopier.size(); ++i)
      a.Kopier[i] = TIndRec::Sted(TPrvdZediKundeObj::FormatFeltNr(kHelaarsKopiFelter[i]), TFeltArt::Belob);
    return a;
  }();
  return steder;
}

bool BringZediKundeIndIAaret(TKundeSession& s, const TStamdataRec& masterData, TKundeRec& rec) {
  bool changed = false;
  const TAarsSteder& steder = AarsSteder();
  TDatoPlads& d0366 = rec.RecInd.Dato(steder.Dato0366);
  for (int p = 0; p < 2; ++p) {
    uint16_t dato = d0366.Value[p];  // by value: the place lies unaligned in the record
    if (AdjustDatoTilIndkomstAar(dato)) changed = true;
    d0366.Value[p] = dato;
  }
  for (int p = 1; p <= 2; ++p)
    for (std::size_t i = 0; i < std::size(kHelaarsKopiFelter); ++i)
      if (const int felt = kHelaarsKopiFelter[i]; IsHelaarsKopi(s, masterData, felt, p))
        CalcHelaarsBeloebPair(s, felt, rec.RecInd.Belob(steder.Kopier[i]), masterData, p);
  return changed;
}

std::string KundeFilUgyldigText(const std::string& path) { return path + " er ikke en gyldig kundefil"; }

}  // namespace

std::string ZediKundeVersionText(uint16_t version) {
  char v[16];
  std::snprintf(v, sizeof v, "%d.%02d", version / 100, version % 100);
  return "Dette program benytter fil-versionsnummer " + std::to_string(cZediKundeMaxVersion) + "\r\n" +
         "Kundedata har tidligere været indlæst med et program" + "\r\n" +
         "der benytter større fil-versionsnummer: " + v + "\r\n\r\n" +
         "Data for denne kunde kan derfor ikke indlæses.";
}

bool CheckZediKundeVersion(TKundeSession& s, TKundeLocks& locks, const TShellKontekst& shell,
                           const std::string& folder, const std::string& fileName,
                           const TStamdataRec& masterData, TKundeRec& rec) {
  const uint16_t v = LoadZediKunde(s, folder + fileName, rec);
  if (v > cZediKundeMaxVersion) {
    if (!shell.AutoKoersel) ShowWarning(ZediKundeVersionText(v));
    locks.CloseCurrentKunde();
    return false;
  }
  bool changed = BringZediKundeIndIAaret(s, masterData, rec);
  if (v < cZediKundeMaxVersion) changed = true;
  // Block and header of the new layout go into the file together (one replacement).
  if (changed && shell.SkrivVedAabning && !SaveZediKunde(s, folder + fileName, rec)) return false;
  return true;
}

void CheckKundeFil(const std::string& path, uint8_t ownKind) {
  // What an interrupted save of this file left behind is of no use to anybody.
  // One look for the name's file, what stands there and its size (a link's file: a look of its own).
  struct stat st{};
  bool seen = false;
  PlatformRemoveLeftoverTemps(PlatformFileTarget(path, &st, seen));
  if (!seen && stat(path.c_str(), &st) != 0) {
    NoteKundeFilAabnet(path, {});  // a new customer: its first save makes the file
    return;
  }
  if (!S_ISREG(st.st_mode)) throw ESDOtherError(NotRegularFileText(path));
  if (st.st_size == 0) throw EKundeFilAfvist(KundeFilUgyldigText(path));
  TPrvdStrmObj strm;
  strm.RefuseDamage = true;
  strm.ReadWhole = true;  // every block is read, and the save edits these bytes
  strm.BookMarkCheck = CheckKundeFilHale;
  strm.OpenReadOnly(path);  // a damaged tail or block name raises here
  TStreamCloser closer(strm);
  std::string header;
  try {
    header = strm.ReadHeaderStr();
  } catch (const ESDInvalidHeader&) {
    throw NoReadableHeaderDamage(path);
  }
  uint16_t version = 100;
  std::string description;
  uint8_t fileType = 0;
  if (!ReadHeaderInfo(header, BlockKindContainer, version, description, fileType)) throw NotKundeHeaderDamage(path);
  // Only the new-customer road makes a customer file, and it always writes a block.
  const TStrmBookMarks& marks = strm.GetBookMarks();
  if (marks.GetCount() == 0) throw EKundeFilAfvist(KundeFilUgyldigText(path));
  // The opener's own data of a later layout are refused by their own check, with its message.
  const TPrvdLayout layout = ReadHeaderLayout(header, ownKind);
  if (layout.Newer) throw EKundeFilAfvist(path + " er gemt af en nyere version af programmet");
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const std::string name = marks.GetBookMark(i)->GetName();
    const uint8_t kind = GetBlockKind(name);
    if (layout.Unreadable[kind])
      throw EKundeFilAfvist(path + " er beskadiget: blokken " + name + " har et ugyldigt versionsnummer (\"" +
                            layout.Items[kind] + "\")");
  }
  // The file read here is the one the customer's saves may write into, and the one its open loads.
  NoteKundeFilAabnet(path, strm.GetOpenIdentity(), seen);
  std::vector<std::string> names;
  for (int32_t i = 0; i < marks.GetCount(); ++i) names.push_back(marks.GetBookMark(i)->GetName());
  TKundeFilAabning::Kontrolleret(path, strm.GetOpenIdentity(), header, std::move(names));
  NoteKundeFilLaest(strm.GetOpenIdentity(), strm.TakeWholeFileRead());
  PlatformStopPoint("kundefil.aabnet", path);
}

bool OpenCurrentKunde(TKundeSession& s, TKundeLocks& locks, const TShellKontekst& shell,
                      const TInitBeregning& initBeregning) {
  const std::string folder = WithSlash(locks.DataYearFolder);
  const std::string fileName = locks.CurrentKundeFileName;
  const std::string path = folder + fileName;
  const TKundeFilAabning aabning(path);
  CheckKundeFil(path);
  const bool exists = Exists(path);
  // Deleted since the check found it: not taken for a new customer.
  if (!exists && KundeFilAabnetSomFil(path)) throw ESDFileNotFound(KundeFilSlettetText(path));
  std::unique_ptr<TPrvdStamdataObj> stam = exists ? LoadStamdataFromFile(path) : nullptr;
  s.SetStamData(stam ? std::move(stam) : std::make_unique<TPrvdStamdataObj>());

  if (!exists) {
    InitZediData(s, 0, 0, true, cZediKundeBeskrivelse, shell.ProgramIniFile);
    return !shell.SkrivVedAabning || SaveCurrentKunde(s, folder, fileName, shell, false);
  }
  if (initBeregning) initBeregning();
  if (!CheckZediKundeVersion(s, locks, shell, folder, fileName, s.StamData().Rec, s.Kunde())) return false;
  const TStamdataRec& st = s.StamData().Rec;
  if (st.SammeAdresse || st.CivilSt == 2) {
    AskReplaceSelvDefSatser(s, folder, fileName, shell, 0);
  } else {
    AskReplaceSelvDefSatser(s, folder, fileName, shell, 1);
    if (st.CivilSt == 1 || st.CivilSt == 3) AskReplaceSelvDefSatser(s, folder, fileName, shell, 2);
  }
  if (s.StamData().Rec.CivilSt == 2) InitZediData(s, 2, 0, false, cZediKundeBeskrivelse, shell.ProgramIniFile);
  return true;
}

void LoadKundeFil(TKundeSession& s, const std::string& path, const TInitBeregning& initBeregning) {
  const TKundeFilAabning aabning(path);
  CheckKundeFil(path);
  if (!Exists(path)) throw Exception("Kundefilen findes ikke: " + path);
  std::unique_ptr<TPrvdStamdataObj> stam = LoadStamdataFromFile(path);
  s.SetStamData(stam ? std::move(stam) : std::make_unique<TPrvdStamdataObj>());
  // A file without tax data gets a new customer's, as an open gives it; the block itself is the
  // file's or a blank one the load makes.
  InitZediRecord(s, 0, 0, false, cZediKundeBeskrivelse);
  if (initBeregning) initBeregning();
  const uint16_t v = LoadZediKunde(s, path, s.Kunde());
  if (v > cZediKundeMaxVersion) throw Exception(ZediKundeVersionText(v));
  BringZediKundeIndIAaret(s, s.StamData().Rec, s.Kunde());
}

void ReleaseKunde(TKundeLocks& locks, const TShellKontekst& shell, const std::string& customerNo,
                  bool releaseLock, const std::string& folder, bool alsoWithoutLocking) {
  if (releaseLock && !locks.LockFileName.empty()) locks.UnlockKundeFile(locks.LockFileName);
  // The whole number: customers that share their first characters keep their own files.
  if (customerNo.empty()) return;
  if (!shell.AutoKoersel && !(alsoWithoutLocking && !locks.CheckLock)) return;
  const std::string file = FindNoCase(WithSlash(folder), customerNo + "9.TXT");
  std::error_code ec;  // a text file that will not go leaves the customer closed all the same
  if (!file.empty()) std::filesystem::remove(file, ec);
}
