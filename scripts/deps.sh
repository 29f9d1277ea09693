#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
while read -r pkg; do
  pkg=${pkg%%#*}; pkg=$(echo "$pkg" | tr -d '[:space:]')
  [ -z "$pkg" ] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < packages.txt
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:"
    echo "  apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

# The tests run under the users' Danish locale, and the number texts are tested against it.
if ! locale -a 2>/dev/null | grep -qix 'da_DK\.utf-\?8'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing locale da_DK.UTF-8. Run as root:"
    echo "  echo 'da_DK.UTF-8 UTF-8' >> /etc/locale.gen && locale-gen"
    exit 1
  fi
  # Named in locale.gen, so that the locales package's next locale-gen keeps it.
  if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null; then
    grep -qx 'da_DK.UTF-8 UTF-8' /etc/locale.gen || echo 'da_DK.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  else
    localedef -i da_DK -f UTF-8 da_DK.UTF-8
  fi
fi
