// Web and mail links opened through the desktop; only https: and mailto: links are opened.
#pragma once

#include <string>

bool IsOpenableLink(const std::string& url);
// False when the link is not openable or the desktop could not open it.
bool PlatformOpenLink(const std::string& url);
