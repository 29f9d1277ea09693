// Web and mail links opened through the desktop; only https: and mailto: links are opened.
#pragma once

#include <functional>
#include <string>

bool IsOpenableLink(const std::string& url);
// False when the link is not openable or the desktop could not open it.
bool PlatformOpenLink(const std::string& url);
// What hands an openable link to the desktop; tests record through it. Empty: the desktop's.
// Returns the previous one.
using TLinkOpener = std::function<bool(const std::string& url)>;
TLinkOpener SetLinkOpener(TLinkOpener opener);
// A link of a menu: nothing for an empty one, "Adressen kan ikke åbnes: " and the address for
// one that is not https: or mailto:, else opened.
void OpenMenuLink(const std::string& url);
