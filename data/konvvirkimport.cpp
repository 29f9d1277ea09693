#include "data/konvvirkimport.h"

#include <cstring>

namespace {

template <std::size_t N>
bool Skriv(char (&dst)[N], const std::string& src) {
  if (src.size() >= N || src.find('\0') != std::string::npos) return false;
  std::memcpy(dst, src.data(), src.size());
  dst[src.size()] = '\0';
  return true;
}

template <std::size_t N>
bool Laes(const char (&src)[N], std::string& dst) {
  const void* slut = std::memchr(src, '\0', N);
  if (!slut) return false;
  dst.assign(src, static_cast<const char*>(slut));
  return true;
}

}  // namespace

bool TilKonvVirkImport(const std::vector<TLoadVirk>& liste, const TImportIndstillinger& indst,
                       const std::string& dataMappe, TKonvVirkImport& valg) {
  if (liste.size() > static_cast<std::size_t>(cKonvVirkMax)) return false;
  std::memset(&valg, 0, sizeof valg);
  valg.Antal = static_cast<int32_t>(liste.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    TKonvVirkIndgang& g = valg.Indgang[i];
    const TLoadVirk& v = liste[i];
    g.ImportVirk = v.ImportVirk ? 1 : 0;
    g.Procentdel = v.Procentdel;
    if (!Skriv(g.SENr, v.SENr) || !Skriv(g.VirkNavn, v.VirkNavn) || !Skriv(g.DatafilNavn, v.DatafilNavn)) return false;
  }
  valg.Silent = indst.Silent ? 1 : 0;
  valg.Delete = indst.Delete ? 1 : 0;
  return Skriv(valg.Separatortegn, indst.Separatortegn) && Skriv(valg.TekstIndikator, indst.TekstIndikator) &&
         Skriv(valg.Extension, indst.Extension) && Skriv(valg.DataMappe, dataMappe);
}

bool FraKonvVirkImport(const TKonvVirkImport& valg, std::vector<TLoadVirk>& liste, TImportIndstillinger& indst,
                       std::string* dataMappe) {
  if (valg.Antal < 0 || valg.Antal > cKonvVirkMax) return false;
  if (!liste.empty() && static_cast<std::size_t>(valg.Antal) != liste.size()) return false;
  std::vector<TLoadVirk> ny(static_cast<std::size_t>(valg.Antal));
  for (std::size_t i = 0; i < ny.size(); ++i) {
    const TKonvVirkIndgang& g = valg.Indgang[i];
    ny[i].ImportVirk = g.ImportVirk != 0;
    ny[i].Procentdel = g.Procentdel;
    if (!Laes(g.SENr, ny[i].SENr) || !Laes(g.VirkNavn, ny[i].VirkNavn) || !Laes(g.DatafilNavn, ny[i].DatafilNavn))
      return false;
  }
  TImportIndstillinger s;
  std::string mappe;
  if (!Laes(valg.Separatortegn, s.Separatortegn) || !Laes(valg.TekstIndikator, s.TekstIndikator) ||
      !Laes(valg.Extension, s.Extension) || !Laes(valg.DataMappe, mappe))
    return false;
  s.Silent = valg.Silent != 0;
  s.Delete = valg.Delete != 0;
  liste = std::move(ny);
  indst = s;
  if (dataMappe) *dataMappe = mappe;
  return true;
}
