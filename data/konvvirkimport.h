// The import dialog's choices as they cross between the tax module and the conversion library.
#pragma once

#include <string>
#include <vector>

#include "data/dataind.h"
#include "data/konvexports.h"

// False when a text does not fit its buffer or there are more than 20 entries; Valg is then
// left incomplete and must not be sent.
bool TilKonvVirkImport(const std::vector<TLoadVirk>& liste, const TImportIndstillinger& indst,
                       const std::string& dataMappe, TKonvVirkImport& valg);
// The entries keep their count: an answer with another count or an unterminated text is refused.
bool FraKonvVirkImport(const TKonvVirkImport& valg, std::vector<TLoadVirk>& liste, TImportIndstillinger& indst,
                       std::string* dataMappe = nullptr);
