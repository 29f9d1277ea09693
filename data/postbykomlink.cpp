// Danish postcodes, towns and municipalities with their yearly tax rates: the entries, the
// reading of the XML reference file, and the lookups.
#include "data/postbykomlink.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>
#include <typeinfo>

#include <pugixml.hpp>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "platform/folders.h"

namespace {

// The largest postcode: they have four digits, and 65535 means "none" to the callers.
constexpr uint32_t MaxPostNr = 9999;
constexpr uint32_t MaxWord = 65535;

[[noreturn]] void InvalidSortBy(const char* routine, TListSortType sortBy) {
  throw Exception(std::string(routine) + ": Value of \"SortBy\" is invalid. \"SortBy\" = " +
                  ListSortTypeName(sortBy) + ".");
}

std::string FileMessage(const std::string& fileName, int line, const std::string& what) {
  return "Filen '" + fileName + "' er beskadiget i linje " + std::to_string(line) + ": " + what + ".";
}

// What the XML reader found wrong, in the user's words.
std::string XmlFejl(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_out_of_memory: return "der er ikke hukommelse nok til at læse filen";
    case pugi::status_no_document_element: return "filen har intet dokumentelement";
    case pugi::status_end_element_mismatch:
    case pugi::status_bad_end_element: return "et element er ikke afsluttet rigtigt";
    case pugi::status_bad_attribute: return "en egenskab i et element er ikke skrevet rigtigt";
    case pugi::status_bad_start_element:
    case pugi::status_unrecognized_tag: return "et element er ikke skrevet rigtigt";
    default: return "filen er ikke gyldig XML";
  }
}

// Texts of the document in the program's character set (UTF-8 of Windows-1252 characters).
std::string ProgramText(const char* text) {
  return Cp1252ToUtf8(Utf8ToCp1252(text));
}

// Calls F for every element named Name below Root, in document order, without recursion.
template <class F>
void ForEachBelow(pugi::xml_node root, const char* name, F f) {
  pugi::xml_node n = root.first_child();
  while (n) {
    if (n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0) f(n);
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != root && !n.next_sibling()) n = n.parent();
    if (!n || n == root) break;
    n = n.next_sibling();
  }
}

struct TParsed {
  std::string Version;
  std::unique_ptr<TSortedObjList> Post = std::make_unique<TSortedObjList>();
  std::unique_ptr<TSortedObjList> City = std::make_unique<TSortedObjList>();
  std::unique_ptr<TSortedObjList> Name = std::make_unique<TSortedObjList>();
  std::unique_ptr<TSortedObjList> No = std::make_unique<TSortedObjList>();
  std::unique_ptr<TSortedObjList> Skift = std::make_unique<TSortedObjList>();
};

template <class T>
void AddOnce(TSortedObjList& list, std::unique_ptr<T> entry) {
  if (list.AddSorted(entry.get())) entry.release();
}

class TReader {
public:
  TReader(const std::string& buffer, const std::string& fileName)
      : Buffer(buffer), FileName(fileName) {}

  int LineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto end = Buffer.begin() + std::min<std::ptrdiff_t>(offset, Buffer.size());
    return 1 + static_cast<int>(std::count(Buffer.begin(), end, '\n'));
  }

  // A whole number: empty reads as 0; anything else must be decimal digits within 0..Max. Text
  // that is not a number is refused, where the file's reading rule takes it as 0: a municipality
  // number or rate read as 0 from a damaged file is a tax computed silently wrong.
  uint16_t Whole(pugi::xml_node n, const char* attr, uint32_t max = MaxWord) const {
    const std::string t = TrimBlanks(n.attribute(attr).value());
    if (t.empty()) return 0;
    std::string_view digits(t);
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || !IsAllDigits(digits)) NotANumber(n, attr, t);
    uint64_t v = 0;
    for (char c : digits) {
      v = v * 10 + static_cast<uint64_t>(c - '0');
      if (v > max) break;
    }
    if ((negative && v != 0) || v > max)
      throw ERangeError(FileMessage(FileName, LineAt(n.offset_debug()),
                                    "\"" + std::string(attr) + "\" = " + t +
                                        " ligger uden for 0.." + std::to_string(max)));
    return static_cast<uint16_t>(v);
  }

  // A rate with a point as the decimal separator; empty reads as 0, text that is not a number is
  // refused for the reason Whole gives.
  double Rate(pugi::xml_node n, const char* attr) const {
    const std::string t = TrimBlanks(n.attribute(attr).value());
    if (t.empty()) return 0;
    double v = 0;
    const char* first = t.data() + (t.front() == '+' ? 1 : 0);
    const auto res = std::from_chars(first, t.data() + t.size(), v, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v))
      NotANumber(n, attr, t);
    return v;
  }

  void Read(TXMLParseType parseType, TParsed& out) const {
    pugi::xml_document doc;
    const pugi::xml_parse_result ok =
        doc.load_buffer(Buffer.data(), Buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!ok) throw EPostByKomLinkError(FileMessage(FileName, LineAt(ok.offset), XmlFejl(ok.status)));
    const pugi::xml_node root = doc.document_element();
    if (!root) throw EPostByKomLinkError(FileMessage(FileName, 1, XmlFejl(pugi::status_no_document_element)));

    out.Version = ProgramText(root.child("Version").attribute("versno").value());

    if (parseType != TXMLParseType::xmlptMunicipality) {
      ForEachBelow(root, "Postnummer", [&](pugi::xml_node p) {
        const uint16_t postNr = Whole(p, "postnr", MaxPostNr);
        const std::string byNavn = ProgramText(p.child("ByNavn").child_value());
        auto byPost = std::make_unique<TPostNrByNavnObj>(TListSortType::lstPost, postNr, byNavn);
        auto byCity = std::make_unique<TPostNrByNavnObj>(TListSortType::lstCity, postNr, byNavn);
        ForEachBelow(p, "KommuneNr", [&](pugi::xml_node k) {
          const uint16_t komNr = Whole(k, "komnr");
          AddOnce(*byPost->KomNumre, std::make_unique<TKomNrObj>(komNr));
          AddOnce(*byCity->KomNumre, std::make_unique<TKomNrObj>(komNr));
        });
        AddOnce(*out.Post, std::move(byPost));
        AddOnce(*out.City, std::move(byCity));
      });
    }

    if (parseType != TXMLParseType::xmlptPostCity) {
      ForEachBelow(root, "Kommune", [&](pugi::xml_node k) {
        const uint16_t komNr = Whole(k, "komnr"), nytNr = Whole(k, "nytnr"),
                       foersteAar = Whole(k, "foersteAar"), sidsteAar = Whole(k, "sidsteAar"),
                       startAar = Whole(k, "startAar");
        const std::string navn = ProgramText(k.child("KommuneNavn").child_value());
        bool replaced = false;
        if (nytNr != 0) {
          AddOnce(*out.Skift, std::make_unique<TKomSkiftObj>(komNr, nytNr, foersteAar));
          replaced = true;
        }
        ForEachBelow(k, "NytNr", [&](pugi::xml_node n) {
          AddOnce(*out.Skift,
                  std::make_unique<TKomSkiftObj>(komNr, Whole(n, "komnr"), Whole(n, "foersteAar")));
          replaced = true;
        });
        if (replaced) return;
        AddOnce(*out.Skift, std::make_unique<TKomSkiftObj>(komNr, komNr, foersteAar));
        auto byName = std::make_unique<TKomObj>(TListSortType::lstName, navn, komNr, nytNr,
                                                foersteAar, sidsteAar, startAar);
        auto byNo = std::make_unique<TKomObj>(TListSortType::lstNo, navn, komNr, nytNr,
                                              foersteAar, sidsteAar, startAar);
        ForEachBelow(k, "KomPct", [&](pugi::xml_node s) {
          const uint16_t aar = Whole(s, "aarstal");
          const double amt = Rate(s, "amtPct"), kom = Rate(s, "kommunePct"),
                       kirke = Rate(s, "kirkePct"), grund = Rate(s, "grundskyldPr"),
                       amtGrund = Rate(s, "amtGrundskyldPr");
          AddOnce(*byName->Satser,
                  std::make_unique<TSatserObj>(komNr, aar, amt, kom, kirke, grund, amtGrund));
          AddOnce(*byNo->Satser,
                  std::make_unique<TSatserObj>(komNr, aar, amt, kom, kirke, grund, amtGrund));
        });
        AddOnce(*out.Name, std::move(byName));
        AddOnce(*out.No, std::move(byNo));
      });
    }
  }

private:
  [[noreturn]] void NotANumber(pugi::xml_node n, const char* attr, const std::string& t) const {
    throw EPostByKomLinkError(FileMessage(
        FileName, LineAt(n.offset_debug()), "\"" + std::string(attr) + "\" = '" + t + "' er ikke et tal"));
  }

  const std::string& Buffer;
  const std::string& FileName;
};

// The file's bytes as UTF-8: a document declared as Windows-1252 or ISO-8859-1 is converted;
// a UTF-8 byte-order mark is dropped.
std::string AsUtf8(std::string bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
  if (bytes.rfind("<?xml", 0) == 0) {
    const auto end = bytes.find("?>");
    std::string decl = UpperStr(bytes.substr(0, end == std::string::npos ? 0 : end));
    for (const char* single : {"WINDOWS-1252", "ISO-8859-1", "LATIN1", "CP1252"}) {
      if (decl.find(std::string("\"") + single + "\"") != std::string::npos ||
          decl.find(std::string("'") + single + "'") != std::string::npos) {
        // The reader is told the text is UTF-8, so the declaration no longer counts.
        return Cp1252ToUtf8(bytes);
      }
    }
  }
  return bytes;
}

template <class T>
const T* As(const TObjBase* obj) {
  return dynamic_cast<const T*>(obj);
}

// The list's halving search (TSortedObjList::Find) with the key given as its comparison with an
// item (below 0: the key is less; 0: equal), so no key object is made: a municipality's key
// carried a rate list of its own, made and freed at every lookup of a computation. An item of
// another kind is neither less nor equal, as the key's own comparisons have it.
template <class T, class Cmp>
const T* FindSorted(const TSortedObjList& list, Cmp cmp) {
  int32_t lo = 0, hi = list.GetCount() - 1;
  while (hi >= lo) {
    const int32_t mid = (lo + hi) / 2;
    const TObjBase* obj = list.GetItem(mid);
    // The lists hold items of exactly T: that is told without the walk of a dynamic cast.
    const T* item = typeid(*obj) == typeid(T) ? static_cast<const T*>(obj) : As<T>(obj);
    const int c = item ? cmp(*item) : 1;
    if (c < 0) hi = mid - 1;
    else if (c == 0) return item;
    else lo = mid + 1;
  }
  return nullptr;
}

std::string XMLNotFound(const char* routine, const std::string& name) {
  return std::string(routine) + ": XML file not found. Filename = '" + name + "'.";
}

}  // namespace

const char* ListSortTypeName(TListSortType sortBy) {
  switch (sortBy) {
    case TListSortType::lstPost: return "lstPost";
    case TListSortType::lstCity: return "lstCity";
    case TListSortType::lstName: return "lstName";
    case TListSortType::lstNo: return "lstNo";
  }
  return "?";
}

// ---- TKomNrObj ----
bool TKomNrObj::Equals(const TObjBase* obj) const {
  const auto* o = As<TKomNrObj>(obj);
  return o && o->KomNr == KomNr;
}
bool TKomNrObj::Less(const TObjBase* obj) const {
  const auto* o = As<TKomNrObj>(obj);
  return o && KomNr < o->KomNr;
}
std::unique_ptr<TSortedObjBase> TKomNrObj::MakeCopy() const { return std::make_unique<TKomNrObj>(KomNr); }
std::string TKomNrObj::ObjToStr() const { return "KomNr=" + std::to_string(KomNr); }

// ---- TPostNrByNavnObj ----
TPostNrByNavnObj::TPostNrByNavnObj(TListSortType sortBy, uint16_t postNr, const std::string& byNavn)
    : TBaseObj(sortBy), PostNr(postNr), ByNavn(TrimBlanks(byNavn)),
      KomNumre(std::make_unique<TSortedObjList>()) {
  if (sortBy != TListSortType::lstPost && sortBy != TListSortType::lstCity)
    InvalidSortBy("TPostNrByNavnObj.Create", sortBy);
}
bool TPostNrByNavnObj::Equals(const TObjBase* obj) const {
  const auto* o = As<TPostNrByNavnObj>(obj);
  if (!o) return false;
  switch (SortBy) {
    case TListSortType::lstPost: return PostNr == o->PostNr;
    case TListSortType::lstCity: return CompareTextDa(ByNavn, o->ByNavn) == 0;
    default: InvalidSortBy("TPostNrByNavnObj.Equals", SortBy);
  }
}
bool TPostNrByNavnObj::Less(const TObjBase* obj) const {
  const auto* o = As<TPostNrByNavnObj>(obj);
  if (!o) return false;
  switch (SortBy) {
    case TListSortType::lstPost: return PostNr < o->PostNr;
    case TListSortType::lstCity: return CompareTextDa(ByNavn, o->ByNavn) < 0;
    default: InvalidSortBy("TPostNrByNavnObj.Less", SortBy);
  }
}
std::unique_ptr<TSortedObjBase> TPostNrByNavnObj::MakeCopy() const {
  auto c = std::make_unique<TPostNrByNavnObj>(SortBy, PostNr, ByNavn);
  c->KomNumre = KomNumre->MakeCopy();
  return c;
}
std::string TPostNrByNavnObj::ObjToStr() const {
  std::string s = FormatPostNr(PostNr) + " " + ByNavn + " (";
  for (int32_t i = 0; i < KomNumre->GetCount(); ++i)
    s += (i ? "," : "") + std::to_string(static_cast<const TKomNrObj*>(KomNumre->GetItem(i))->KomNr);
  return s + ")";
}

// ---- TSatserObj ----
TSatserObj::TSatserObj(uint16_t komNr, uint16_t aar, double amtPct, double komPct, double kirkePct,
                       double grundskyldPr, double amtGrundskyldPr)
    : TBaseObj(TListSortType::lstNo), KomNr(komNr), Aar(aar), AmtPct(amtPct), KomPct(komPct),
      KirkePct(kirkePct), GrundskyldPr(grundskyldPr), AmtGrundskyldPr(amtGrundskyldPr) {}
bool TSatserObj::Equals(const TObjBase* obj) const {
  const auto* o = As<TSatserObj>(obj);
  return o && o->KomNr == KomNr && o->Aar == Aar;
}
bool TSatserObj::Less(const TObjBase* obj) const {
  const auto* o = As<TSatserObj>(obj);
  return o && (KomNr != o->KomNr ? KomNr < o->KomNr : Aar < o->Aar);
}
std::unique_ptr<TSortedObjBase> TSatserObj::MakeCopy() const {
  return std::make_unique<TSatserObj>(KomNr, Aar, AmtPct, KomPct, KirkePct, GrundskyldPr, AmtGrundskyldPr);
}
std::string TSatserObj::ObjToStr() const {
  std::ostringstream s;
  s.imbue(std::locale::classic());  // the rates with ".", whatever locale a library has made global
  s << KomNr << " " << Aar << ": amt " << AmtPct << " kom " << KomPct << " kirke " << KirkePct
    << " grundskyld " << GrundskyldPr << " amtgrundskyld " << AmtGrundskyldPr;
  return s.str();
}

// ---- TKomObj ----
TKomObj::TKomObj(TListSortType sortBy, const std::string& komNavn, uint16_t komNr, uint16_t nytNr,
                 uint16_t foersteAar, uint16_t sidsteAar, uint16_t startAar)
    : TBaseObj(sortBy), Satser(std::make_unique<TSortedObjList>()) {
  AssignFields(sortBy, komNavn, komNr, nytNr, foersteAar, sidsteAar, startAar);
}
void TKomObj::AssignFields(TListSortType sortBy, const std::string& komNavn, uint16_t komNr,
                           uint16_t nytNr, uint16_t foersteAar, uint16_t sidsteAar, uint16_t startAar) {
  if (sortBy != TListSortType::lstName && sortBy != TListSortType::lstNo)
    InvalidSortBy("TKomObj.AssignFields", sortBy);
  KomNavn = TrimBlanks(komNavn);
  KomNr = komNr;
  NytNr = nytNr;
  FoersteAar = foersteAar;
  SidsteAar = sidsteAar;
  StartAar = startAar;
}
bool TKomObj::Equals(const TObjBase* obj) const {
  const auto* o = As<TKomObj>(obj);
  if (!o) return false;
  switch (SortBy) {
    case TListSortType::lstName: return CompareTextDa(KomNavn, o->KomNavn) == 0;
    case TListSortType::lstNo: return KomNr == o->KomNr;
    default: InvalidSortBy("TKomObj.Equals", SortBy);
  }
}
bool TKomObj::Less(const TObjBase* obj) const {
  const auto* o = As<TKomObj>(obj);
  if (!o) return false;
  switch (SortBy) {
    case TListSortType::lstName: return CompareTextDa(KomNavn, o->KomNavn) < 0;
    case TListSortType::lstNo: return KomNr < o->KomNr;
    default: InvalidSortBy("TKomObj.Less", SortBy);
  }
}
std::unique_ptr<TSortedObjBase> TKomObj::MakeCopy() const {
  auto c = std::make_unique<TKomObj>(SortBy, KomNavn, KomNr, NytNr, FoersteAar, SidsteAar, StartAar);
  c->Satser = Satser->MakeCopy();
  return c;
}
std::string TKomObj::ObjToStr() const {
  return std::to_string(KomNr) + " " + KomNavn + " nyt " + std::to_string(NytNr) + " fra " +
         std::to_string(FoersteAar) + " start " + std::to_string(StartAar) + " sidst " +
         std::to_string(SidsteAar);
}

// ---- TKomSkiftObj ----
bool TKomSkiftObj::Equals(const TObjBase* obj) const {
  const auto* o = As<TKomSkiftObj>(obj);
  return o && o->KomNr == KomNr && o->NytNr == NytNr;
}
bool TKomSkiftObj::Less(const TObjBase* obj) const {
  const auto* o = As<TKomSkiftObj>(obj);
  return o && (KomNr != o->KomNr ? KomNr < o->KomNr : NytNr < o->NytNr);
}
std::unique_ptr<TSortedObjBase> TKomSkiftObj::MakeCopy() const {
  return std::make_unique<TKomSkiftObj>(KomNr, NytNr, FoersteAar);
}
std::string TKomSkiftObj::ObjToStr() const {
  return std::to_string(KomNr) + " -> " + std::to_string(NytNr) + " fra " + std::to_string(FoersteAar);
}

// ---- TPostByKomLink ----
TPostByKomLink::TPostByKomLink()
    : PostNrList(std::make_unique<TSortedObjList>()), ByNavnList(std::make_unique<TSortedObjList>()),
      KomNavnList(std::make_unique<TSortedObjList>()), KomNrList(std::make_unique<TSortedObjList>()),
      KomSkiftList(std::make_unique<TSortedObjList>()) {
  uint16_t d = 0, m = 0, y = 0;
  DecodeDateNum(TodayDateNum(), d, m, y);
  AppYear = y;
  Description = {
      "Komponenten forbinder fire valglister: TPostNrComboBox, TByNavnComboBox,",
      "TKomNavnComboBox og TKomNrComboBox.",
      "Den indeholder postnumre, bynavne, kommunenavne og kommunenumre.",
      "Brug: sæt XMLFile og AppYear (skal være større end 2000), eventuelt XMLParseType",
      "og KomLinkToPostBy, kald derefter ActivateLink og eventuelt InitControls.",
  };
}

TPostByKomLink::~TPostByKomLink() = default;

void TPostByKomLink::SetXMLFile(const std::string& name) {
  const std::string trimmed = TrimBlanks(name);
  if (trimmed == XMLFile) return;
  if (!PlatformFileExists(FindFileNoCase(trimmed)))
    throw EPostByKomLinkError(XMLNotFound("TPostByKomLink.SetXMLFile", trimmed));
  XMLFile = trimmed;
}

void TPostByKomLink::SetAppYear(uint16_t year) {
  if (year > 2000) AppYear = year;
}

void TPostByKomLink::SetKomLinkToPostBy(bool value) {
  if (value == KomLinkToPostBy) return;
  KomLinkToPostBy = value;
  UpdateKommuneLists(Selectors[selPostNr] ? selPostNr : selByNavn);
}

void TPostByKomLink::ActivateLink() {
  if (ParseNeededFlag) {
    const std::string path = FindFileNoCase(XMLFile);
    std::string bytes, refusal;
    if (XMLFile.empty() || !PlatformFileExists(path) || ReadTextFile(path, bytes, &refusal) != 0)
      throw EPostByKomLinkError(!refusal.empty() ? refusal : XMLNotFound("TPostByKomLink.ActivateLink", XMLFile));
    ActivateFromBuffer(bytes, XMLFile);
    return;
  }
  FillControls();
}

// A fault stops the read with none of its entries kept (the lists stay as they were), where the
// old reader kept those read before a range error: half a file answers some municipalities and
// not others, and a missing one falls to the default rates without a word.
void TPostByKomLink::ActivateFromBuffer(const std::string& buffer, const std::string& fileName) {
  if (ParseNeededFlag) {
    const std::string utf8 = AsUtf8(buffer);
    TParsed parsed;
    TReader(utf8, fileName).Read(XMLParseType, parsed);
    DataVersion = std::move(parsed.Version);
    PostNrList = std::move(parsed.Post);
    ByNavnList = std::move(parsed.City);
    KomNavnList = std::move(parsed.Name);
    KomNrList = std::move(parsed.No);
    KomSkiftList = std::move(parsed.Skift);
    ParseNeededFlag = false;
  }
  FillControls();
}

void TPostByKomLink::FillControls() {
  const TSortedObjList* lists[4] = {PostNrList.get(), ByNavnList.get(), KomNavnList.get(), KomNrList.get()};
  for (int i = 0; i < 4; ++i)
    if (Selectors[i]) Selectors[i]->FillItems(*lists[i]);
}

const TKomObj* TPostByKomLink::FindKomNr(uint16_t komNr) const {
  return FindSorted<TKomObj>(*KomNrList,
                             [komNr](const TKomObj& k) { return komNr < k.KomNr ? -1 : komNr == k.KomNr ? 0 : 1; });
}

const TKomObj* TPostByKomLink::FindKomNavn(const std::string& komNavn) const {
  // Trimmed, as a key's name is.
  const std::string navn = TrimBlanks(komNavn);
  return FindSorted<TKomObj>(*KomNavnList, [&navn](const TKomObj& k) { return CompareTextDa(navn, k.KomNavn); });
}

std::string TPostByKomLink::GetByNavn(uint16_t postNr) const {
  const TPostNrByNavnObj key(TListSortType::lstPost, postNr, "");
  const int32_t at = PostNrList->IndexOfEqual(&key);
  return at < 0 ? std::string() : static_cast<const TPostNrByNavnObj*>(PostNrList->GetItem(at))->ByNavn;
}

uint16_t TPostByKomLink::GetPostNr(const std::string& byNavn) const {
  const TPostNrByNavnObj key(TListSortType::lstCity, 0, byNavn);
  const int32_t at = ByNavnList->IndexOfEqual(&key);
  return at < 0 ? 65535 : static_cast<const TPostNrByNavnObj*>(ByNavnList->GetItem(at))->PostNr;
}

std::string TPostByKomLink::GetKommuneNavn(uint16_t komNr) const {
  const TKomObj* kom = FindKomNr(komNr);
  if (!kom) return {};
  if (kom->ReplacedIn(AppYear)) {
    const TKomObj* next = FindKomNr(kom->NytNr);
    return next ? next->KomNavn : std::string();
  }
  return kom->KomNavn;
}

int16_t TPostByKomLink::GetKommuneNr(const std::string& komNavn) const {
  const TKomObj* kom = FindKomNavn(komNavn);
  if (!kom) return -1;
  if (kom->ReplacedIn(AppYear)) {
    const TKomObj* next = FindKomNr(kom->NytNr);
    return next ? static_cast<int16_t>(next->KomNr) : int16_t(-1);
  }
  return static_cast<int16_t>(kom->KomNr);
}

const TSatserObj* TPostByKomLink::LookupSatser(uint16_t komNr, uint16_t aar, bool raise) const {
  for (;; --aar) {
    if (aar <= 2000) {
      if (!raise) return nullptr;
      throw Exception("Der eksisterer ingen skattesatser for kommunenr. " + std::to_string(komNr) +
                      " for år " + std::to_string(aar));
    }
    const TKomObj* kom = FindKomNr(komNr);
    if (!kom) return nullptr;
    const uint16_t nr = kom->ReplacedIn(AppYear) ? kom->NytNr : komNr;
    if (const TSatserObj* s = FindSorted<TSatserObj>(*kom->Satser, [nr, aar](const TSatserObj& o) {
          if (nr != o.KomNr) return nr < o.KomNr ? -1 : 1;
          return aar < o.Aar ? -1 : aar == o.Aar ? 0 : 1;
        }))
      return s;
  }
}

const TSatserObj* TPostByKomLink::GetSatser(uint16_t komNr, uint16_t aar) const {
  return LookupSatser(komNr, aar, true);
}

const TSatserObj* TPostByKomLink::FindSatser(uint16_t komNr, uint16_t aar) const {
  return LookupSatser(komNr, aar, false);
}

std::unique_ptr<TBorrowedObjList> TPostByKomLink::GetKomSkiftFra(uint16_t komNr) const {
  auto list = std::make_unique<TBorrowedObjList>();
  for (int32_t i = 0; i < KomSkiftList->GetCount(); ++i) {
    auto* s = static_cast<TKomSkiftObj*>(KomSkiftList->GetItem(i));
    if (s->KomNr == komNr) list->Add(s);
  }
  return list;
}

std::unique_ptr<TBorrowedObjList> TPostByKomLink::GetKomSkiftTil(uint16_t nytNr) const {
  auto list = std::make_unique<TBorrowedObjList>();
  for (int32_t i = 0; i < KomSkiftList->GetCount(); ++i) {
    auto* s = static_cast<TKomSkiftObj*>(KomSkiftList->GetItem(i));
    if (s->NytNr == nytNr) list->Add(s);
  }
  return list;
}

void TPostByKomLink::Assign(const TPostByKomLink& other) {
  if (&other == this) return;
  DataVersion = other.DataVersion;
  XMLFile = other.XMLFile;
  XMLParseType = other.XMLParseType;
  AppYear = other.AppYear;
  KomLinkToPostBy = other.KomLinkToPostBy;
  ParseNeededFlag = other.ParseNeededFlag;
  PostNrList = other.PostNrList->MakeCopy();
  ByNavnList = other.ByNavnList->MakeCopy();
  KomNavnList = other.KomNavnList->MakeCopy();
  KomNrList = other.KomNrList->MakeCopy();
  KomSkiftList = other.KomSkiftList->MakeCopy();
  FillControls();
}

// ---- The linked selectors ----

void TPostByKomLink::LinkSelector(TSelectorPos pos, IPostByKomSelector* selector) {
  IPostByKomSelector* old = Selectors[pos];
  if (old == selector) return;
  Selectors[pos] = selector;
  if (old) old->LinkTaken();
}

void TPostByKomLink::ForgetSelector(TSelectorPos pos, const IPostByKomSelector* selector) {
  if (Selectors[pos] == selector) Selectors[pos] = nullptr;
}

void TPostByKomLink::NotifyChange(TSelectorPos pos, const IPostByKomSelector* selector) {
  if (!selector || Selectors[pos] != selector) return;
  IPostByKomSelector* post = Selectors[selPostNr];
  IPostByKomSelector* by = Selectors[selByNavn];
  IPostByKomSelector* navn = Selectors[selKomNavn];
  IPostByKomSelector* nr = Selectors[selKomNr];
  const std::string text = selector->GetText();
  const bool isItem = selector->IndexOfItem(text) >= 0;
  switch (pos) {
    case selPostNr:
      if (by) by->SetItemIndexQuiet(isItem ? by->IndexOfItem(GetByNavn(SelectorNumber(text))) : -1);
      UpdateKommuneLists(selPostNr);
      break;
    case selByNavn:
      if (post) post->SetItemIndexQuiet(isItem ? post->IndexOfItem(FormatPostNr(GetPostNr(text))) : -1);
      UpdateKommuneLists(selByNavn);
      break;
    case selKomNavn:
      if (nr) nr->SetItemIndexQuiet(isItem ? nr->IndexOfItem(std::to_string(GetKommuneNr(text))) : -1);
      break;
    case selKomNr:
      if (navn) navn->SetItemIndexQuiet(isItem ? navn->IndexOfItem(GetKommuneNavn(SelectorNumber(text))) : -1);
      break;
  }
}

namespace {

// Whether Text begins with Prefix, letters a to z compared without regard to case.
bool BeginsWithAsciiNoCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a + 32);
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
    if (a != b) return false;
  }
  return true;
}

}  // namespace

void TPostByKomLink::UpdateKommuneLists(TSelectorPos from) {
  IPostByKomSelector* navn = Selectors[selKomNavn];
  IPostByKomSelector* nr = Selectors[selKomNr];
  if (!KomLinkToPostBy) {
    if (navn) navn->SetSorted(false);
    const std::string navnText = navn ? navn->GetText() : std::string();
    const std::string nrText = nr ? nr->GetText() : std::string();
    if (navn) navn->FillItems(*KomNavnList);
    if (nr) nr->FillItems(*KomNrList);
    if (navn && !TrimBlanks(navnText).empty()) navn->SelectValue(navnText);
    if (nr && !TrimBlanks(nrText).empty()) nr->SelectValue(nrText);
    return;
  }
  const TPostNrByNavnObj* entry = nullptr;
  if (IPostByKomSelector* source = Selectors[from]) {
    const bool byPost = from == selPostNr;
    const TPostNrByNavnObj key(byPost ? TListSortType::lstPost : TListSortType::lstCity,
                               byPost ? SelectorNumber(source->GetText()) : 0,
                               byPost ? std::string() : source->GetText());
    const TSortedObjList& list = byPost ? *PostNrList : *ByNavnList;
    const int32_t at = list.IndexOfEqual(&key);
    if (at >= 0) entry = static_cast<const TPostNrByNavnObj*>(list.GetItem(at));
  }
  if (navn) navn->ClearItems();
  if (nr) nr->ClearItems();
  if (navn) navn->SetSorted(true);
  if (entry) {
    for (int32_t i = 0; i < entry->KomNumre->GetCount(); ++i) {
      const TKomObj* kom = FindKomNr(static_cast<const TKomNrObj*>(entry->KomNumre->GetItem(i))->KomNr);
      if (!kom) continue;
      if (navn && navn->ItemVisible(*kom)) navn->AddItem(kom->KomNavn);
      if (nr && nr->ItemVisible(*kom)) nr->AddItem(std::to_string(kom->KomNr));
    }
  }
  if (!navn || navn->ItemCount() == 0) return;
  const std::string town = Selectors[selByNavn] ? Selectors[selByNavn]->GetText() : std::string();
  int pick = 0;
  for (int i = 0; i < navn->ItemCount(); ++i)
    if (BeginsWithAsciiNoCase(town, navn->ItemText(i))) {
      pick = i;
      break;
    }
  navn->SelectIndex(pick);
}

bool TPostByKomLink::SetControlValue(TSelectorPos pos, const std::string& text) {
  IPostByKomSelector* selector = Selectors[pos];
  if (!selector) return false;
  std::string value;
  switch (pos) {
    case selPostNr:
      value = GetPostNr(GetByNavn(StrToWord(text))) == 65535 ? std::string() : text;
      break;
    case selByNavn:
      value = GetByNavn(GetPostNr(text));
      break;
    case selKomNavn:
      value = GetKommuneNavn(static_cast<uint16_t>(GetKommuneNr(text)));
      break;
    case selKomNr: {
      const int16_t nr = GetKommuneNr(GetKommuneNavn(StrToWord(text)));
      value = nr < 0 ? std::string() : std::to_string(nr);
      break;
    }
  }
  if (!TrimBlanks(value).empty()) return selector->SelectValue(value);
  selector->SelectIndex(-1);
  return false;
}

bool TPostByKomLink::InitControls(uint16_t postNr, const std::string& byNavn,
                                  const std::string& komNavn, uint16_t komNr) {
  bool place = SetControlValue(selPostNr, FormatPostNr(postNr));
  if (!place) place = SetControlValue(selByNavn, byNavn);
  bool kommune = SetControlValue(selKomNavn, komNavn);
  if (!kommune) kommune = SetControlValue(selKomNr, std::to_string(komNr));
  return place || kommune;
}

std::string FormatPostNr(uint16_t postNr) { return LeftZeroPad(std::to_string(postNr), 4); }

uint16_t SelectorNumber(const std::string& text) {
  const std::string t = TrimBlanks(text);
  std::string_view digits(t);
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || !IsAllDigits(digits)) return 65535;
  return StrToWord(t);
}

uint16_t StrToWord(const std::string& text) {
  const std::string t = TrimBlanks(text);
  std::string_view digits(t);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || !IsAllDigits(digits))
    throw Exception("'" + text + "' is not a valid integer value");
  uint64_t v = 0;
  for (char c : digits) {
    v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > MaxWord) break;
  }
  if (v > MaxWord || (negative && v != 0)) throw ERangeError("Range check error: " + t);
  return static_cast<uint16_t>(v);
}
