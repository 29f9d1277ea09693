// Placing an outside RTF text: a tokenizer that keeps every byte's span, a first pass that reads
// the text's font and colour tables, and a second that writes its body with the numbers
// rewritten and its head left out.
#include "print/rtfplace.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "base/cp1252.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"

namespace {

constexpr int64_t ParamLimit = 0x7FFFFFFF;

struct TToken {
  enum TKind : uint8_t { Open, Close, Word, Symbol, Text, Bin };
  TKind Kind;
  size_t Begin, End;  // the raw bytes in the text
  std::string Name;   // a word's letters, or a symbol's character
  bool HasParam = false;
  int64_t Param = 0;
  size_t Data = 0;  // where the bytes of binary data begin
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::vector<TToken> Tokenize(const std::string& s) {
  std::vector<TToken> out;
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const size_t begin = i;
    const char c = s[i];
    if (c == '{' || c == '}') {
      out.push_back({c == '{' ? TToken::Open : TToken::Close, begin, ++i, {}});
      continue;
    }
    if (c != '\\') {
      while (i < n && s[i] != '{' && s[i] != '}' && s[i] != '\\') ++i;
      out.push_back({TToken::Text, begin, i, {}});
      continue;
    }
    if (i + 1 >= n) break;  // a lone backslash at the end says nothing
    if (!IsLetter(s[i + 1])) {
      TToken t{TToken::Symbol, begin, i + 2, std::string(1, s[i + 1])};
      if (s[i + 1] == '\'')
        for (int k = 0; k < 2 && t.End < n && IsHex(s[t.End]); ++k) ++t.End;
      i = t.End;
      out.push_back(std::move(t));
      continue;
    }
    ++i;
    TToken t{TToken::Word, begin, 0, {}};
    while (i < n && IsLetter(s[i])) t.Name += s[i++];
    bool negative = false;
    if (i + 1 < n && s[i] == '-' && IsDigit(s[i + 1])) {
      negative = true;
      ++i;
    }
    while (i < n && IsDigit(s[i])) {
      t.HasParam = true;
      t.Param = std::min<int64_t>(t.Param * 10 + (s[i++] - '0'), ParamLimit);
    }
    if (negative) t.Param = -t.Param;
    if (i < n && s[i] == ' ') ++i;
    if (t.Name == "bin" && t.Param > 0) {
      // Binary data: its bytes are no RTF, braces and backslashes among them included.
      t.Data = i;
      i += static_cast<size_t>(std::min<int64_t>(t.Param, static_cast<int64_t>(n - i)));
      t.Kind = TToken::Bin;
    }
    t.End = i;
    out.push_back(std::move(t));
  }
  return out;
}

// The word that names the group opened at token K ("{\*\word" or "{\word"), and whether the
// group is marked as one a reader may skip.
std::string_view DestinationOf(const std::vector<TToken>& t, size_t k, bool* starred = nullptr) {
  size_t w = k + 1;
  const bool star = w < t.size() && t[w].Kind == TToken::Symbol && t[w].Name == "*";
  if (star) ++w;
  if (starred) *starred = star;
  return w < t.size() && t[w].Kind == TToken::Word ? std::string_view(t[w].Name) : std::string_view();
}

// The groups of a text's head, and groups that would change the document's own page: left out.
bool IsDroppedDestination(std::string_view w) {
  static constexpr std::string_view names[] = {
      "aftncn",       "aftnsep",     "aftnsepc",   "colorschememapping", "colortbl",   "datastore", "defchp",
      "defpap",       "docvar",      "fchars",     "filetbl",            "fonttbl",    "footer",    "footerf",
      "footerl",      "footerr",     "ftncn",      "ftnsep",             "ftnsepc",    "generator", "header",
      "headerf",      "headerl",     "headerr",    "info",               "latentstyles", "lchars",  "listoverridetable",
      "listpicture",  "listtable",   "mmathPr",    "passwordhash",       "pgdsctbl",   "pgptbl",    "pnseclvl",
      "protusertbl",  "revtbl",      "rsidtbl",    "stylesheet",         "template",   "themedata", "userprops",
      "wgrffmtfilter", "xmlnstbl",   "xform",      "fileinfo",           "pgdsc"};
  return std::find(std::begin(names), std::end(names), w) != std::end(names);
}

// Words of the document's and the section's set-up: they would change the page of the document
// the text is placed in.
bool IsDroppedWord(std::string_view w) {
  static constexpr std::string_view names[] = {
      "rtf",      "ansi",      "mac",       "pc",        "pca",       "ansicpg",   "deff",      "adeff",
      "deflang",  "deflangfe", "adeflang",  "stshfdbch", "stshfloch", "stshfhich", "stshfbi",   "paperw",
      "paperh",   "psz",       "margl",     "margr",     "margt",     "margb",     "gutter",    "gutterprl",
      "margmirror", "landscape", "facingp", "titlepg",   "headery",   "footery",   "sectd",     "sbknone",
      "sbkcol",   "sbkpage",   "sbkeven",   "sbkodd",    "cols",      "colsx",     "colno",     "colsr",
      "colw",     "linemod",   "linex",     "linestarts", "linerestart", "lineppage", "linecont", "endnhere",
      "ltrsect",  "rtlsect",   "vertalt",   "vertalb",   "vertalc",   "vertalj",   "deftab",    "viewkind",
      "viewscale", "viewzk",   "sectunlocked"};
  if (w.size() > 3 && w.substr(w.size() - 3) == "sxn") return true;
  if (w.substr(0, 3) == "pgn" || w.substr(0, 6) == "pgbrdr") return true;
  return std::find(std::begin(names), std::end(names), w) != std::end(names);
}

bool IsColorWord(std::string_view w) {
  static constexpr std::string_view names[] = {
      "cf",      "cb",      "chcbpat", "chcfpat",    "highlight",  "cbpat",   "cfpat",   "clcbpat",
      "clcfpat", "clcbpatraw", "clcfpatraw", "brdrcf", "trcbpat", "trcfpat", "ulc",     "chshdcf"};
  return std::find(std::begin(names), std::end(names), w) != std::end(names);
}

// Words that put something on the page, as text does.
bool IsVisibleWord(std::string_view w) {
  static constexpr std::string_view names[] = {
      "u",         "tab",       "line",      "bullet",  "emdash",  "endash",  "lquote",  "rquote", "ldblquote",
      "rdblquote", "emspace",   "enspace",   "qmspace", "chpgn",   "chdate",  "chtime",  "pict"};
  return std::find(std::begin(names), std::end(names), w) != std::end(names);
}

bool IsFamilyWord(std::string_view w) {
  static constexpr std::string_view names[] = {"fnil",    "froman", "fswiss", "fmodern",
                                                             "fscript", "fdecor", "ftech",  "fbidi"};
  return std::find(std::begin(names), std::end(names), w) != std::end(names);
}

// A word written so that it ends in its own delimiter: whatever is left out after it, it never
// runs into the text that follows.
std::string WordRtf(const std::string& name, bool hasParam, int64_t param) {
  return "\\" + name + (hasParam ? std::to_string(param) : std::string()) + " ";
}

struct TTextTables {
  std::map<int64_t, TRtfTables::TFont> Fonts;
  std::vector<int32_t> Colors;  // -1 the automatic colour
  bool HasDeff = false;
  int64_t Deff = 0;
};

// The font and colour tables of the text, and its default font.
TTextTables ReadTables(const std::string& s, const std::vector<TToken>& tokens) {
  enum TGroup : uint8_t { Other, FontTbl, FontEntry, EntryPart, ColorTbl };
  TTextTables r;
  std::vector<TGroup> stack;
  bool inEntry = false;
  int64_t number = 0;
  std::string name, family, words;
  int32_t rgb = 0;
  bool anyPart = false;
  auto finish = [&] {
    const std::string trimmed = TrimBlanks(Cp1252ToUtf8(name));
    if (inEntry && !trimmed.empty() && !r.Fonts.count(number))
      r.Fonts[number] = {trimmed, (family.empty() ? "\\fnil" : family) + words};
    inEntry = false;
    name.clear();
    family.clear();
    words.clear();
  };
  for (size_t k = 0; k < tokens.size(); ++k) {
    const TToken& t = tokens[k];
    const TGroup top = stack.empty() ? Other : stack.back();
    const bool fonts = top == FontTbl || top == FontEntry;
    switch (t.Kind) {
      case TToken::Open: {
        const std::string_view w = DestinationOf(tokens, k);
        TGroup g = Other;
        if (top == FontTbl) {
          finish();
          g = FontEntry;
        } else if (top == FontEntry || top == EntryPart || top == ColorTbl) {
          g = EntryPart;
        } else if (w == "fonttbl") {
          g = FontTbl;
        } else if (w == "colortbl") {
          g = ColorTbl;
        }
        stack.push_back(g);
        break;
      }
      case TToken::Close:
        if (top == FontEntry || top == FontTbl) finish();
        if (!stack.empty()) stack.pop_back();
        break;
      case TToken::Word:
        if (fonts) {
          if (t.Name == "f") {
            finish();
            inEntry = true;
            number = t.Param;
          } else if (IsFamilyWord(t.Name)) {
            family = "\\" + t.Name;
          } else if ((t.Name == "fcharset" || t.Name == "fprq") && t.HasParam) {
            words += "\\" + t.Name + std::to_string(t.Param);
          }
        } else if (top == ColorTbl && t.HasParam && (t.Name == "red" || t.Name == "green" || t.Name == "blue")) {
          const int32_t v = static_cast<int32_t>(std::clamp<int64_t>(t.Param, 0, 255));
          const int shift = t.Name == "red" ? 0 : t.Name == "green" ? 8 : 16;
          rgb = (rgb & ~(0xFF << shift)) | (v << shift);
          anyPart = true;
        } else if (top == Other && t.Name == "deff" && t.HasParam && !r.HasDeff) {
          r.HasDeff = true;
          r.Deff = t.Param;
        }
        break;
      case TToken::Symbol:
        if (fonts && inEntry && t.Name == "'" && t.End - t.Begin == 4)
          name += static_cast<char>(std::stoi(s.substr(t.Begin + 2, 2), nullptr, 16));
        break;
      case TToken::Text:
        for (size_t i = t.Begin; i < t.End; ++i) {
          const char c = s[i];
          if (fonts) {
            if (c == ';')
              finish();
            else if (c != '\r' && c != '\n' && inEntry)
              name += c;
          } else if (top == ColorTbl && c == ';') {
            r.Colors.push_back(anyPart ? rgb : -1);
            rgb = 0;
            anyPart = false;
          }
        }
        break;
      case TToken::Bin:
        break;
    }
  }
  return r;
}

}  // namespace

int32_t TRtfTables::FontNumber(const std::string& fontName, const std::string& family) {
  const auto [at, added] = FontIndex.try_emplace(UpperStr(fontName), static_cast<int32_t>(Fonts.size()));
  if (added) Fonts.push_back({fontName, family});
  return at->second;
}

int32_t TRtfTables::ColorNumber(int32_t rgb) {
  const auto [at, added] = ColorIndex.try_emplace(rgb, static_cast<int32_t>(Colors.size()) + 1);
  if (added) Colors.push_back(rgb);
  return at->second;
}

std::string TRtfTables::FontTableRtf() const {
  std::string r = "{\\fonttbl";
  for (size_t i = 0; i < Fonts.size(); ++i)
    r += "{\\f" + std::to_string(i) + Fonts[i].Family + " " + EscapeRtf(Fonts[i].Name) + "}";
  return r + "}";
}

std::string TRtfTables::ColorTableRtf() const {
  if (Colors.empty()) return {};
  std::string r = "{\\colortbl;";
  for (int32_t c : Colors)
    r += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
         std::to_string((c >> 16) & 0xFF) + ";";
  return r + "}";
}

std::string PlaceRtfText(const std::string& rtf, TRtfTables& tables) {
  const std::vector<TToken> tokens = Tokenize(rtf);
  const TTextTables text = ReadTables(rtf, tokens);

  std::map<int64_t, int32_t> fontMap;
  auto mapFont = [&](int64_t n) -> int32_t {
    const auto known = fontMap.find(n);
    if (known != fontMap.end()) return known->second;
    const auto f = text.Fonts.find(n);
    if (f == text.Fonts.end()) return -1;
    return fontMap[n] = tables.FontNumber(f->second.Name, f->second.Family);
  };
  const int32_t deff = text.HasDeff ? mapFont(text.Deff) : -1;
  auto mapColor = [&](int64_t n) -> int32_t {
    if (n < 0 || n >= static_cast<int64_t>(text.Colors.size()) || text.Colors[n] < 0) return 0;
    return tables.ColorNumber(text.Colors[n]);
  };

  struct TGroup {
    bool Root = false;
    bool Hidden = false;  // a group a reader skips: nothing of it is on the page
  };
  std::vector<TGroup> stack;
  std::string out = "{";
  if (deff >= 0) out += "\\f" + std::to_string(deff) + " ";
  bool rootSeen = false, textOpen = false, rowOpen = false;
  size_t skipping = 0;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const TToken& t = tokens[k];
    const std::string_view raw(rtf.data() + t.Begin, t.End - t.Begin);
    if (skipping) {
      if (t.Kind == TToken::Open) ++skipping;
      if (t.Kind == TToken::Close) --skipping;
      continue;
    }
    const bool hidden = !stack.empty() && stack.back().Hidden;
    if (t.Kind == TToken::Open) {
      bool starred = false;
      const std::string_view w = DestinationOf(tokens, k, &starred);
      if (!rootSeen && stack.empty() && w == "rtf") {
        rootSeen = true;
        stack.push_back({true, false});
        continue;
      }
      if (IsDroppedDestination(w)) {
        skipping = 1;
        continue;
      }
      stack.push_back({false, hidden || starred});
      out += '{';
      continue;
    }
    if (t.Kind == TToken::Close) {
      if (stack.empty()) continue;  // a brace that closes nothing of the text
      const bool root = stack.back().Root;
      stack.pop_back();
      if (root) break;  // the document ends with its group
      out += '}';
      continue;
    }
    if (t.Kind == TToken::Word) {
      const std::string& w = t.Name;
      if (IsDroppedWord(w) || w == "bin") continue;  // a "\bin" without data announces nothing
      if (w == "sect") {
        // A section of its own would break the document's page set-up; its end stays a paragraph.
        out += "\\par ";
        textOpen = false;
        continue;
      }
      if ((w == "f" || w == "af") && t.HasParam) {
        const int32_t f = mapFont(t.Param);
        const int32_t use = f >= 0 ? f : deff;
        if (use >= 0) out += WordRtf(w, true, use);
        continue;
      }
      if (IsColorWord(w) && t.HasParam) {
        out += WordRtf(w, true, mapColor(t.Param));
        continue;
      }
      if (w == "plain" && deff >= 0) {
        out += "\\plain" + WordRtf("f", true, deff);
        continue;
      }
      if (w == "par") textOpen = false;
      if (w == "cell") {
        textOpen = false;
        rowOpen = true;
      }
      if (w == "row") textOpen = rowOpen = false;
      if (!hidden && IsVisibleWord(w)) textOpen = true;
      out += WordRtf(w, t.HasParam, t.Param);
      continue;
    }
    if (t.Kind == TToken::Bin) {
      // Data cut short by the text's end is announced with the length it has.
      out += WordRtf("bin", true, static_cast<int64_t>(t.End - t.Data)) + rtf.substr(t.Data, t.End - t.Data);
      continue;
    }
    if (t.Kind == TToken::Symbol) {
      if (!hidden && t.Name != "*" && t.Name != "-" && t.Name != "\r" && t.Name != "\n") textOpen = true;
      if (t.Name == "\r" || t.Name == "\n") {
        out += "\\par ";  // "\" and a line end is a paragraph
        textOpen = false;
        continue;
      }
      if (t.Name == "'" && raw.size() != 4) continue;  // a cut hex escape would take what follows
      out += raw;
      continue;
    }
    if (!hidden && raw.find_first_not_of(" \t\r\n") != std::string_view::npos) textOpen = true;
    out += raw;
  }
  for (const TGroup& g : stack)
    if (!g.Root) out += '}';
  if (rowOpen)
    out += "\\row ";
  else if (textOpen)
    out += "\\par ";
  return out + "}";
}

namespace {

// The index of the token that closes the group opened at token K; the last token when the group
// is never closed.
size_t GroupEnd(const std::vector<TToken>& t, size_t k) {
  int depth = 0;
  for (size_t i = k; i < t.size(); ++i) {
    if (t[i].Kind == TToken::Open) ++depth;
    if (t[i].Kind == TToken::Close && --depth == 0) return i;
  }
  return t.empty() ? 0 : t.size() - 1;
}

// The byte span of the first group of the document that names Word at its top level (inside the
// document's own group); false when there is none.
bool FindTopGroup(const std::string& s, const std::vector<TToken>& t, std::string_view word, size_t& begin,
                  size_t& end) {
  int depth = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    if (t[k].Kind == TToken::Open) {
      if (depth == 1 && DestinationOf(t, k) == word) {
        begin = t[k].Begin;
        end = t[GroupEnd(t, k)].End;
        return end <= s.size();
      }
      ++depth;
    } else if (t[k].Kind == TToken::Close) {
      --depth;
    }
  }
  return false;
}

// The text of a bookmark group "{\*\bkmkstart Name}" from token K on, trimmed.
std::string BookmarkName(const std::string& s, const std::vector<TToken>& t, size_t k, size_t close) {
  std::string name;
  for (size_t i = k + 1; i < close; ++i)
    if (t[i].Kind == TToken::Text) name += s.substr(t[i].Begin, t[i].End - t[i].Begin);
  return TrimBlanks(name);
}

}  // namespace

bool ReadRtfTables(const std::string& document, TRtfTables& tables) {
  const std::vector<TToken> tokens = Tokenize(document);
  const TTextTables read = ReadTables(document, tokens);
  tables = TRtfTables();
  int64_t expected = 0;
  for (const auto& [number, font] : read.Fonts) {
    if (number != expected++ || tables.FontNumber(font.Name, font.Family) != number) return false;
  }
  for (size_t i = 0; i < read.Colors.size(); ++i) {
    const int32_t c = read.Colors[i];
    if (i == 0) {
      if (c >= 0) return false;  // the first entry is the reader's automatic colour
      continue;
    }
    if (c < 0 || tables.ColorNumber(c) != static_cast<int32_t>(i)) return false;
  }
  return true;
}

std::string ReplaceRtfTables(const std::string& document, const TRtfTables& tables) {
  std::string out = document;
  const std::string colors = tables.ColorTableRtf();
  size_t b = 0, e = 0;
  const bool hadColors = FindTopGroup(out, Tokenize(out), "colortbl", b, e);
  if (hadColors) out.replace(b, e - b, colors);
  const std::string head = tables.FontTableRtf() + (hadColors ? "" : colors);
  if (FindTopGroup(out, Tokenize(out), "fonttbl", b, e)) {
    out.replace(b, e - b, head);
  } else {
    // A document without a font table gets the tables after its "{\rtf1".
    const size_t at = out.find("\\rtf1");
    if (at != std::string::npos) out.insert(at + 5, head);
  }
  return out;
}

bool FirstRtfBookmark(const std::string& document, TRtfBookmark& bookmark) {
  const std::vector<TToken> tokens = Tokenize(document);
  for (size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].Kind != TToken::Open || DestinationOf(tokens, k) != "bkmkstart") continue;
    const size_t close = GroupEnd(tokens, k);
    bookmark.Name = BookmarkName(document, tokens, k + 2, close);
    bookmark.StartBegin = tokens[k].Begin;
    bookmark.StartEnd = tokens[close].End;
    bookmark.EndBegin = bookmark.StartBegin;
    bookmark.EndEnd = bookmark.StartEnd;
    for (size_t j = close + 1; j < tokens.size(); ++j) {
      if (tokens[j].Kind != TToken::Open || DestinationOf(tokens, j) != "bkmkend") continue;
      const size_t endClose = GroupEnd(tokens, j);
      if (BookmarkName(document, tokens, j + 2, endClose) != bookmark.Name) continue;
      bookmark.EndBegin = tokens[j].Begin;
      bookmark.EndEnd = tokens[endClose].End;
      break;
    }
    return true;
  }
  return false;
}
