// An RTF text as sections of a printout.
#include "print/rtftekst.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/cp1252.h"
#include "print/hiprntnt.h"

namespace {

constexpr int cStandardStoerrelse = 12;  // RTF's size when no "\fs" has been given
constexpr std::size_t cMaksDybde = 4096;
constexpr const char* cReserveFont = "Times New Roman";

// Groups that hold no text of the document: tables, pictures, objects, headers and footers.
constexpr std::array<const char*, 22> cUdenTekst = {
    "colortbl", "stylesheet", "info",      "pict",       "object",          "header",     "headerl", "headerr",
    "headerf",  "footer",     "footerl",   "footerr",    "footerf",         "footnote",   "listtable",
    "listoverridetable",      "revtbl",    "rsidtbl",    "filetbl",         "xmlnstbl",   "nonshppict",
    "pgdsctbl"};

bool ErBogstav(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ErCiffer(char c) { return c >= '0' && c <= '9'; }

int HexVaerdi(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One Windows-1252 byte as text; the five bytes without a character print as "*".
std::string Tegn(uint8_t b) {
  if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return "*";
  const char c = static_cast<char>(b);
  return Cp1252ToUtf8(std::string_view(&c, 1));
}

struct TKontrolOrd {
  std::string Ord;
  bool HarTal = false;
  long Tal = 0;
};

struct TStil {
  bool Fed = false, Kursiv = false, Understreg = false;
  bool HarFont = false;
  TFontDesc Font;
};

class TRtfKonverter {
public:
  explicit TRtfKonverter(const std::string& rtf) : In(rtf), Hi(std::make_unique<THiPrintNT>()) {}

  std::unique_ptr<THiPrintNT> Run() {
    while (Pos < In.size()) {
      const char c = In[Pos];
      if (c == '{') {
        Gruppe();
      } else if (c == '}') {
        ++Pos;
        SlutGruppe();
      } else if (c == '\\') {
        Kontrol();
      } else {
        ++Pos;
        const auto b = static_cast<uint8_t>(c);
        if (b >= 32 && c != '_') Tekst(Tegn(b));
      }
    }
    if (HarTekst) Afsnit();
    return std::move(Hi);
  }

private:
  // The control word at Pos (behind its backslash), with its number and the blank that ends it.
  TKontrolOrd LaesOrd() {
    TKontrolOrd o;
    while (Pos < In.size() && ErBogstav(In[Pos]) && o.Ord.size() < 32) o.Ord += In[Pos++];
    bool minus = false;
    if (Pos + 1 < In.size() && In[Pos] == '-' && ErCiffer(In[Pos + 1])) {
      minus = true;
      ++Pos;
    }
    while (Pos < In.size() && ErCiffer(In[Pos])) {
      o.HarTal = true;
      if (o.Tal < 100000000) o.Tal = o.Tal * 10 + (In[Pos] - '0');
      ++Pos;
    }
    if (minus) o.Tal = -o.Tal;
    if (Pos < In.size() && In[Pos] == ' ') ++Pos;
    return o;
  }

  // Pos on a "{": behind the group it opens.
  void SpringGruppe() {
    std::size_t dybde = 0;
    while (Pos < In.size()) {
      const char c = In[Pos++];
      if (c == '\\') {
        if (Pos < In.size() && ErBogstav(In[Pos])) {
          const TKontrolOrd o = LaesOrd();
          if (o.Ord == "bin" && o.Tal > 0) Pos += std::min<std::size_t>(static_cast<std::size_t>(o.Tal), In.size() - Pos);
        } else if (Pos < In.size()) {
          ++Pos;
        }
      } else if (c == '{') {
        ++dybde;
      } else if (c == '}' && --dybde == 0) {
        return;
      }
    }
  }

  void Gruppe() {
    const std::size_t start = Pos;
    ++Pos;
    if (In.compare(Pos, 2, "\\*") == 0) {
      Pos = start;
      SpringGruppe();
      return;
    }
    if (Pos + 1 < In.size() && In[Pos] == '\\' && ErBogstav(In[Pos + 1])) {
      const std::size_t efter = Pos;
      ++Pos;
      const TKontrolOrd o = LaesOrd();
      Pos = efter;
      if (o.Ord == "fonttbl") {
        Pos = start;
        Fonttabel();
        return;
      }
      if (std::find(cUdenTekst.begin(), cUdenTekst.end(), o.Ord) != cUdenTekst.end()) {
        Pos = start;
        SpringGruppe();
        return;
      }
    }
    if (Stak.size() < cMaksDybde) Stak.push_back(Aktuel);
    else ++Overloeb;
  }

  void SlutGruppe() {
    if (Overloeb) {
      --Overloeb;
      return;
    }
    if (Stak.empty()) return;
    const TStil gemt = Stak.back();
    Stak.pop_back();
    SaetFed(gemt.Fed);
    SaetKursiv(gemt.Kursiv);
    SaetUnderstreg(gemt.Understreg);
    if (gemt.HarFont != Aktuel.HarFont || !(gemt.Font == Aktuel.Font)) FontSkiftet = true;
    Aktuel.HarFont = gemt.HarFont;
    Aktuel.Font = gemt.Font;
  }

  // Pos on the "{" of the font table: its entries, numbered by their "\f" word (else by place).
  void Fonttabel() {
    ++Pos;
    SpringTabelOrd();
    int dybde = 0;
    int nummer = -1;
    std::string navn;
    bool iNavn = false;
    const auto afslut = [&] {
      std::size_t a = 0, b = navn.size();
      while (a < b && navn[a] == ' ') ++a;
      while (b > a && navn[b - 1] == ' ') --b;
      if (b > a) {
        TFontDesc f;
        f.Name = Cp1252ToUtf8(navn.substr(a, b - a));
        Fonte.emplace_back(nummer >= 0 ? nummer : static_cast<int>(Fonte.size()), f);
      }
      navn.clear();
      nummer = -1;
      iNavn = false;
    };
    while (Pos < In.size()) {
      const char c = In[Pos];
      if (c == '{') {
        if (In.compare(Pos + 1, 2, "\\*") == 0) {
          SpringGruppe();
          continue;
        }
        ++Pos;
        ++dybde;
        navn.clear();
        nummer = -1;
        iNavn = false;
      } else if (c == '}') {
        ++Pos;
        if (iNavn) afslut();
        if (dybde-- == 0) return;
      } else if (c == '\\') {
        ++Pos;
        if (Pos < In.size() && ErBogstav(In[Pos])) {
          const TKontrolOrd o = LaesOrd();
          if (o.Ord == "f" && !iNavn) nummer = static_cast<int>(o.Tal);
          if (o.Ord == "bin" && o.Tal > 0) Pos += std::min<std::size_t>(static_cast<std::size_t>(o.Tal), In.size() - Pos);
        } else if (Pos + 2 < In.size() && In[Pos] == '\'' && HexVaerdi(In[Pos + 1]) >= 0 && HexVaerdi(In[Pos + 2]) >= 0) {
          navn += static_cast<char>(HexVaerdi(In[Pos + 1]) * 16 + HexVaerdi(In[Pos + 2]));
          iNavn = true;
          Pos += 3;
        } else if (Pos < In.size()) {
          ++Pos;
        }
      } else if (c == ';') {
        ++Pos;
        afslut();
      } else {
        ++Pos;
        if (static_cast<uint8_t>(c) >= 32) {
          navn += c;
          iNavn = iNavn || c != ' ';
        }
      }
    }
  }

  // Behind "{": past the table's own word.
  void SpringTabelOrd() {
    if (Pos < In.size() && In[Pos] == '\\') {
      ++Pos;
      LaesOrd();
    }
  }

  // The font of that number in the table; the first when the table lacks it; a standard font
  // without a table.
  TFontDesc FontNr(long nr) const {
    for (const auto& [n, f] : Fonte)
      if (n == nr) return f;
    if (!Fonte.empty()) return Fonte.front().second;
    TFontDesc f;
    f.Name = cReserveFont;
    return f;
  }

  void SikrFont() {
    if (Aktuel.HarFont) return;
    Aktuel.Font = FontNr(StandardFont);
    Aktuel.Font.SetSize(cStandardStoerrelse);
    Aktuel.HarFont = true;
  }

  // The paragraph's definition: a new one when a font or size was given since the last, or
  // when there is none yet; otherwise the last one made.
  void SikrDefinition() {
    if (AfsnitDef) return;
    AfsnitDef = true;
    if (!FontSkiftet && !DefNavn.empty()) return;
    SikrFont();
    DefNavn = "Def" + std::to_string(Hi->SectionDefs.GetCount());
    Hi->AddSectionDef(DefNavn, 1, 0.4, {10}, {0}, {Aktuel.Font}, {true}, {0}, {0}, {0}, {0});
    Hi->ChangeSectionDefEx(DefNavn, {false}, {false}, {0xFFFFFF}, {0.1}, {0.1}, {0});
    FontSkiftet = false;
  }

  void Tekst(const std::string& t) {
    SikrDefinition();
    AfsnitTekst += t;
    HarTekst = true;
  }

  void Stil(bool& flag, bool on, const char* paa, const char* af) {
    if (flag == on) return;
    AfsnitTekst += on ? paa : af;
    flag = on;
  }
  void SaetFed(bool on) { Stil(Aktuel.Fed, on, "#B", "#b"); }
  void SaetKursiv(bool on) { Stil(Aktuel.Kursiv, on, "#I", "#i"); }
  void SaetUnderstreg(bool on) { Stil(Aktuel.Understreg, on, "#U", "#u"); }

  void Afsnit() {
    SikrDefinition();
    const TStil stil = Aktuel;
    SaetFed(false);
    SaetKursiv(false);
    SaetUnderstreg(false);
    Hi->AddSection(sk_Body, DefNavn, {AfsnitTekst});
    AfsnitTekst.clear();
    SaetFed(stil.Fed);
    SaetKursiv(stil.Kursiv);
    SaetUnderstreg(stil.Understreg);
    HarTekst = false;
    AfsnitDef = false;
  }

  void Kontrol() {
    ++Pos;
    if (Pos >= In.size()) return;
    const char c = In[Pos];
    if (!ErBogstav(c)) {
      ++Pos;
      if (c == '\\' || c == '{' || c == '}') {
        Tekst(std::string(1, c));
      } else if (c == '\'') {
        const int h1 = Pos < In.size() ? HexVaerdi(In[Pos]) : -1;
        const int h2 = Pos + 1 < In.size() ? HexVaerdi(In[Pos + 1]) : -1;
        Pos = std::min(Pos + 2, In.size());
        Tekst(h1 >= 0 && h2 >= 0 ? Tegn(static_cast<uint8_t>(h1 * 16 + h2)) : "*");
      } else if (c == '~') {
        Tekst(" ");
      } else if (c == '_') {
        Tekst("-");
      } else if (c == '\r' || c == '\n') {
        Afsnit();
      }
      return;
    }
    const TKontrolOrd o = LaesOrd();
    const bool paa = !o.HarTal || o.Tal != 0;
    const std::string& w = o.Ord;
    if (w == "par") {
      Afsnit();
    } else if (w == "b") {
      SaetFed(paa);
    } else if (w == "i") {
      SaetKursiv(paa);
    } else if (w == "ul") {
      SaetUnderstreg(paa);
    } else if (w == "ulnone") {
      SaetUnderstreg(false);
    } else if (w == "plain") {
      SaetFed(false);
      SaetKursiv(false);
      SaetUnderstreg(false);
    } else if (w == "tab") {
      Tekst("     ");
    } else if (w == "f") {
      const int stoerrelse = Aktuel.HarFont ? Aktuel.Font.GetSize() : cStandardStoerrelse;
      Aktuel.Font = FontNr(o.Tal);
      Aktuel.Font.SetSize(stoerrelse);
      Aktuel.HarFont = true;
      FontSkiftet = true;
    } else if (w == "fs") {
      SikrFont();
      Aktuel.Font.SetSize(static_cast<int>(std::clamp<long>(o.Tal, 0, 3276) / 2));
      FontSkiftet = true;
    } else if (w == "deff") {
      StandardFont = o.Tal;
    } else if (w == "bin" && o.Tal > 0) {
      Pos += std::min<std::size_t>(static_cast<std::size_t>(o.Tal), In.size() - Pos);
    }
  }

  const std::string& In;
  std::size_t Pos = 0;
  std::unique_ptr<THiPrintNT> Hi;
  std::vector<std::pair<long, TFontDesc>> Fonte;
  long StandardFont = 0;
  TStil Aktuel;
  std::vector<TStil> Stak;
  std::size_t Overloeb = 0;
  std::string DefNavn;
  bool AfsnitDef = false;  // the paragraph has its definition
  bool FontSkiftet = false;
  std::string AfsnitTekst;
  bool HarTekst = false;
};

}  // namespace

std::unique_ptr<THiPrintNT> PrintRTFText(const std::string& rtf) { return TRtfKonverter(rtf).Run(); }
