// The root of a print definition and its file.
#include "accounts/core/statements/rootnode.h"

#include <charconv>

#include "accounts/core/prkonst.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/statements/specifikation.h"
#include "data/privdata.h"
#include "print/prtparse.h"

namespace {

template <class T>
std::unique_ptr<T> CopyOf(const T& obj) {
  return std::unique_ptr<T>(static_cast<T*>(obj.CreateCopy().release()));
}

// The section an upgrade works in, of the class it must have.
template <class T, class F>
T& Section(F* found, const char* what) {
  auto* s = dynamic_cast<T*>(found);
  if (!s) throw Exception(std::string("TRootNodeObj.CreateFromStrm: ") + what + " missing");
  return *s;
}

template <class T>
std::unique_ptr<T> HeadingItem(bool withLineType) {
  auto item = std::make_unique<T>();
  item->Kind = lkStatement;
  if (withLineType) item->LineDef->SetNames({"OVERSKRIFTTYPE1"});
  else item->LineDef->SetNames({});
  return item;
}

std::string CprText(const std::string& cpr) {
  if (cpr.size() == 10 && cpr.find('-') == std::string::npos) return cpr.substr(0, 6) + "-" + cpr.substr(6);
  return cpr;
}

}  // namespace

uint16_t PrintDefVersionOf(const TStrmDskObj& stream) {
  const auto* load = dynamic_cast<const TRootNodeObjLoad*>(&stream);
  return load ? load->PrintDefVersion : cPrintDefVersion;
}

uint16_t PrintDefVersionOfHeader(const std::string& userStr) {
  const std::string text = userStr.substr(0, userStr.find('\0'));
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 100;
  if (value > cPrintDefVersion) return cPrintDefVersion;
  if (value < 0) return 100;
  return static_cast<uint16_t>(value);
}

// ---- TRootNodeObj ----

TRootNodeObj::TRootNodeObj()
    : IndOpg(DefaultIndOpg()),
      ForOpg(DefaultForOpg()),
      KapFor(DefaultKapFor()),
      SpecObj(HeadingItem<TSpecObj>(true)),
      SpecObj2(HeadingItem<TSpecObj2>(true)),
      SpecObj3(HeadingItem<TSpecObj3>(false)),
      KodeParser(std::make_unique<TKodeParser>()),
      Notes(std::make_unique<TNoteListObj>()) {
  SetReferences();
  SetPerson(1);
}

TRootNodeObj::TRootNodeObj(TStrmDskObj& stream)
    : TObjStrmBase(stream), KodeParser(std::make_unique<TKodeParser>()), Notes(std::make_unique<TNoteListObj>()) {
  // Each upgrade below brings the file one step on; "counts as" moves the version with it.
  uint16_t version = PrintDefVersionOf(stream);
  ReadOnly = ReadBoolean(stream);
  IndOpg = stream.ReadNextIDAs<TIndOpgObj>(12045);
  HideIndOpg = ReadBoolean(stream);
  ForOpg = stream.ReadNextIDAs<TForOpgObj>(12100);
  HideForOpg = ReadBoolean(stream);
  if (version == 100) {
    auto& passiv = Section<TForPassivNodeObj>(ForOpg->FindForOpgNode(1), "liabilities");
    auto& egenkap = Section<TForEgenkapNodeObj>(passiv.FindLeaf(0), "equity");
    egenkap.AddChild(NewGroup<TForEgenkapLeafObj>(0));
    egenkap.AddChild(NewGroup<TForEgenkapLeafObj>(1));
    auto hensat = std::make_unique<TForHensatNodeObj>();
    hensat->SetKind(lkGroup);
    passiv.InsertChild(1, std::move(hensat));
    Section<TForGaldNodeObj>(passiv.FindLeaf(1), "debt").InsertChild(0, NewGroup<TForGaldLeafObj>(4));
    version = 110;
  }
  if (version == 110 || version == 115) {
    auto& passiv = Section<TForPassivNodeObj>(ForOpg->FindForOpgNode(1), "liabilities");
    Section<TForGaldNodeObj>(passiv.FindLeaf(1), "debt").InsertChild(1, NewGroup<TForGaldLeafObj>(5));
    version = 120;
  }
  if (version == 120 || version == 125 || version == 130)
    Section<TIndLigNodeObj>(IndOpg->FindIndOpgNode(2), "deductions").AddChild(NewGroup<TIndLigLeafObj>(13));
  if (version < 165) {
    auto& per = Section<TIndPerNodeObj>(IndOpg->FindIndOpgNode(0), "personal income");
    Section<TIndPerFraNodeObj>(per.FindLeaf(1), "personal income deductions")
        .AddChild(NewGroup<TIndPerFraLeafObj>(4));
  }
  KapFor = stream.ReadNextIDAs<TKapForObj>(12200);
  HideKapFor = ReadBoolean(stream);
  SpecObj = version < 150 ? HeadingItem<TSpecObj>(false) : stream.ReadNextIDAs<TSpecObj>(cIdSpecObj);
  SpecObj2 = version < 155 ? HeadingItem<TSpecObj2>(false) : stream.ReadNextIDAs<TSpecObj2>(cIdSpecObj2);
  SpecObj3 = version < 160 ? HeadingItem<TSpecObj3>(false) : stream.ReadNextIDAs<TSpecObj3>(cIdSpecObj3);
  SpecObj2->LineDef->SetNames({});
  SpecObj3->LineDef->SetNames({});
  SetReferences();
  SetPerson(0);
}

TRootNodeObj::~TRootNodeObj() = default;

void TRootNodeObj::SetReferences() {
  const int32_t n = IndOpg->ChildCount();
  TaxableLine = n >= 4 ? IndOpg->GetChild(n - 4) : nullptr;
  TotalLine = n >= 1 ? IndOpg->GetChild(n - 1) : nullptr;
  EquityOpening = KapFor->ChildCount() > 0 ? KapFor->GetChild(0) : nullptr;
  SubtotalLine = KapFor->ChildCount() > 2 ? KapFor->GetChild(2) : nullptr;
  SpecObj3->StdHeading = SpecObj2.get();
}

void TRootNodeObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteBoolean(stream, ReadOnly);
  IndOpg->Save(stream);
  WriteBoolean(stream, HideIndOpg);
  ForOpg->Save(stream);
  WriteBoolean(stream, HideForOpg);
  KapFor->Save(stream);
  WriteBoolean(stream, HideKapFor);
  SpecObj->Save(stream);
  SpecObj2->Save(stream);
  SpecObj3->Save(stream);
}

void TRootNodeObj::CopyTo(TObjBase& dest) const {
  auto& d = CastDest<TRootNodeObj>(dest);
  if (&d == this) return;
  d.ExYear = ExYear;
  d.NoZero = NoZero;
  d.BlankZero = BlankZero;
  d.Udpunkt = Udpunkt;
  d.Spec = Spec;
  d.ReadOnly = ReadOnly;
  d.IndOpg = CopyOf(*IndOpg);
  d.ForOpg = CopyOf(*ForOpg);
  d.KapFor = CopyOf(*KapFor);
  Notes->CopyTo(*d.Notes);
  d.SpecObj = CopyOf(*SpecObj);
  d.SpecObj2 = CopyOf(*SpecObj2);
  d.SpecObj3 = CopyOf(*SpecObj3);
  d.HideIndOpg = HideIndOpg;
  d.HideForOpg = HideForOpg;
  d.HideKapFor = HideKapFor;
  d.SetReferences();
}

std::unique_ptr<TObjBase> TRootNodeObj::CreateCopy() const {
  auto c = std::make_unique<TRootNodeObj>();
  CopyTo(*c);
  return c;
}

bool TRootNodeObj::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TRootNodeObj&>(*obj);
  return o.ExYear == ExYear && o.NoZero == NoZero && o.BlankZero == BlankZero && o.Udpunkt == Udpunkt &&
         o.Spec == Spec && o.ReadOnly == ReadOnly && IndOpg->IsEqual(o.IndOpg.get()) &&
         ForOpg->IsEqual(o.ForOpg.get()) && KapFor->IsEqual(o.KapFor.get()) && o.HideIndOpg == HideIndOpg &&
         o.HideForOpg == HideForOpg && o.HideKapFor == HideKapFor && Notes->IsEqual(o.Notes.get()) &&
         SpecObj->IsEqual(o.SpecObj.get()) && SpecObj2->IsEqual(o.SpecObj2.get()) &&
         SpecObj3->IsEqual(o.SpecObj3.get());
}

void TRootNodeObj::SetPerson(uint8_t person) {
  FillKodeParser(person, *KodeParser, Context ? Context->KodeKilde : nullptr);
}

void TRootNodeObj::FillKodeParser(uint8_t person, TKodeParser& parser, const TOpgKodeKilde* kilde) {
  TKodeList& list = parser.Koder();
  list.Clear(true);
  const TOpgKodeKilde k = kilde ? *kilde : TOpgKodeKilde{};
  const auto add = [&](const std::string& name, const std::string& placeholder, const std::string& value) {
    list.AddKode(std::make_unique<TKode>(name, placeholder, value));
  };
  // Index of the person the single-person codes take.
  const size_t p = person == 2 ? 1 : 0;
  const auto postNr = [&](size_t i) { return kilde ? std::to_string(k.PostNr[i]) : std::string(); };
  const auto postBy = [&](size_t i) { return kilde ? postNr(i) + " " + k.By[i] : std::string(); };
  const auto joined = [&](const std::array<std::string, 2>& v, const char* sep, bool cpr) {
    const auto f = [&](size_t i) { return cpr ? CprText(v[i]) : v[i]; };
    if (person == 1 || person == 2) return f(p);
    return k.Enlig ? f(0) : f(0) + sep + f(1);
  };
  const auto each = [&](const std::string& name, const std::string& code, const std::array<std::string, 2>& v) {
    add(name, "%" + code + "%", v[p]);
    add(name + " person 1", "%" + code + "1%", v[0]);
    add(name + " person 2", "%" + code + "2%", v[1]);
  };

  add("Navn", "%NAVN%", joined(k.Navn, " og ", false));
  add("Navn person 1", "%NAVN1%", k.Navn[0]);
  add("Navn person 2", "%NAVN2%", k.Navn[1]);
  add("Cpr-nummer", "%CPRNR%", joined(k.CprNr, " - ", true));
  add("Cpr-nummer person 1", "%CPRNR1%", CprText(k.CprNr[0]));
  add("Cpr-nummer person 2", "%CPRNR2%", CprText(k.CprNr[1]));
  each("Adresse", "ADRESSE", k.Adresse);
  each("Postnr. og by", "POSTBY", {postBy(0), postBy(1)});
  each("By", "BY", k.By);
  each("Postnr.", "POSTNR", {postNr(0), postNr(1)});
  each("Skattekommune", "SKATTEKOMMUNE", k.Skattekommune);
  add("Årstal, dette år", "%DETTEAAR%", IndkomstAar);
  add("Årstal, sidste år", "%SIDSTEAAR%", SidsteIndkomstAar);
  add("Årstal, næste år", "%NAESTEAAR%", NaesteAar);
  add("Kundenummer", "%KUNDENUMMER%", k.KundeNummer);
  each("Telefon", "TELEFON", k.Telefon);

  struct TVirkKode {
    const char* Name;
    const char* Code;
    std::string TVirkTekster::*Value;
  };
  static const TVirkKode cVirk[] = {
      {"CVR/SE-nr.", "SENR", &TVirkTekster::SeNr},
      {"Virksomhedsejers navn,", "EJERNAVN", &TVirkTekster::EjerNavn},
      {"Ægtefælles navn,", "FAELLENAVN", &TVirkTekster::FaelleNavn},
      {"Virksomhedsejers adresse,", "EJERADR", &TVirkTekster::EjerAdresse},
      {"Virksomhedsejers postnr. og by,", "EJERPOSTBY", &TVirkTekster::EjerPostBy},
      {"Virksomheds navn,", "VIRKNAVN", &TVirkTekster::VirkNavn},
      {"Virksomheds adresse,", "VIRKADR", &TVirkTekster::VirkAdresse},
      {"Virksomheds postnr. og by,", "VIRKPOSTBY", &TVirkTekster::VirkPostBy},
      {"Revisors navn,", "REVINAVN", &TVirkTekster::RevisorNavn},
      {"Revisors adresse,", "REVIADR", &TVirkTekster::RevisorAdresse},
      {"Revisors postnr. og by,", "REVIPOSTBY", &TVirkTekster::RevisorPostBy},
  };
  static const char* const cWhich[] = {" virksomhed 1", " første virksomhed person 1", " første virksomhed person 2"};
  static const char* const cSuffix[] = {"1", "P1", "P2"};
  for (const TVirkKode& v : cVirk)
    for (size_t b = 0; b < 3; ++b)
      add(v.Name + std::string(cWhich[b]), "%" + std::string(v.Code) + cSuffix[b] + "%", k.Virksomheder[b].*v.Value);

  add("Revisorfirma navn", "%REVFIRNAVN%", k.FirmaNavn);
  add("Revisorfirma adresse", "%REVFIRADR%", k.FirmaAdresse);
  add("Revisorfirma postnr. og by", "%REVFIRPOSTBY%", k.FirmaPostBy);
  add("Revisor 1 navn", "%REVISOR1NAVN%", k.RevisorNavn[0]);
  add("Revisor 2 navn", "%REVISOR2NAVN%", k.RevisorNavn[1]);
  add("Revisor 1 titel", "%REVISOR1TITEL%", k.RevisorTitel[0]);
  add("Revisor 2 titel", "%REVISOR2TITEL%", k.RevisorTitel[1]);
  add("SPECNR", "%SPECNR%", "*SPECNR*");
  add("SPECTEKST", "%SPECTEKST%", "*SPECTEKST*");
}

void TRootNodeObj::LinkRoot(TPRPrintContext* context) {
  Context = context;
  Notes->Context = context;
  for (TLeafObj* item : std::initializer_list<TLeafObj*>{IndOpg.get(), ForOpg.get(), KapFor.get(), SpecObj.get(),
                                                         SpecObj2.get(), SpecObj3.get()})
    item->SetRoot(this);
}

void TRootNodeObj::LinkParents() {
  for (TLeafObj* item : std::initializer_list<TLeafObj*>{IndOpg.get(), ForOpg.get(), KapFor.get(), SpecObj.get(),
                                                         SpecObj2.get(), SpecObj3.get()})
    item->SetParent(nullptr);
}

void TRootNodeObj::LoadOptions() {
  ExYear = PRBoolSetting(Context, "ExYear", ExYear);
  NoZero = PRBoolSetting(Context, "NoZero", NoZero);
  BlankZero = PRBoolSetting(Context, "BlankZero", BlankZero);
  Udpunkt = PRBoolSetting(Context, "Udpunkt", Udpunkt);
  Spec = PRBoolSetting(Context, "Spec", Spec);
}

void TRootNodeObj::BuildOutline(TPROutline& outline) {
  if (!HideIndOpg) IndOpg->BuildOutline(outline, 0);
  if (!HideForOpg) ForOpg->BuildOutline(outline, 0);
  if (!HideKapFor) KapFor->BuildOutline(outline, 0);
  SpecObj->BuildOutline(outline, 0);
  SpecObj2->BuildOutline(outline, 0);
  SpecObj3->BuildOutline(outline, 0);
}

void TRootNodeObj::ApplyExpanded(TPROutline& outline) {
  if (!HideIndOpg) IndOpg->ApplyExpanded(outline);
  if (!HideForOpg) ForOpg->ApplyExpanded(outline);
  if (!HideKapFor) KapFor->ApplyExpanded(outline);
}

// ---- the file ----

std::unique_ptr<TObjStrmBase> TRootNodeObjLoad::CreateObjById(uint16_t id) {
  if (auto obj = TStrmDskObj::CreateObjById(id)) return obj;
  switch (id) {
    case cIdLineDefObj: return std::make_unique<TLineDefObj>(*this);
    case cIdLeafObj: return std::make_unique<TLeafObj>(*this);
    case cIdBaseNodeObj: return std::make_unique<TBaseNodeObj>(*this);
    case cIdSpecObj: return std::make_unique<TSpecObj>(*this);
    case cIdSpecObj2: return std::make_unique<TSpecObj2>(*this);
    case cIdSpecObj3: return std::make_unique<TSpecObj3>(*this);
    case cIdRootNodeObj: return std::make_unique<TRootNodeObj>(*this);
    default: return CreateOpgNodeById(id, *this);
  }
}

bool ReadPrintDef(const std::string& fileName, std::unique_ptr<TRootNodeObj>& root) {
  root.reset();
  TRootNodeObjLoad s;
  s.BufSize = 1024;
  s.OpenReadOnly(fileName);
  TStreamCloser closer(s);
  s.PrintDefVersion = PrintDefVersionOfHeader(TPrivDataObj::ReadUserStr(s));
  try {
    root = s.ReadNextIDAs<TRootNodeObj>(cIdRootNodeObj);
  } catch (const std::exception&) {
    root.reset();
    return false;
  }
  return true;
}

bool WritePrintDef(const std::string& fileName, const TRootNodeObj& root) {
  return WriteStreamObjectFile<TRootNodeObjLoad>(fileName, std::to_string(cPrintDefVersion) + std::string(1, '\0'),
                                                 root, "Fejl under skrivning af Udskriftdefinition til disk !");
}
