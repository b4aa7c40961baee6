#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the module needs.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libpq-dev postgresql-15 postgresql-client-15
  libxlsxwriter-dev libminizip-dev qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-dejavu-core
  python3-openpyxl libreoffice-calc-nogui
  libcpp-httplib-dev chromium libcurl4-openssl-dev python3-aiosmtpd
  dpkg-dev lintian
)
# Node.js runs the browser tests; any recent one will do (Debian's, or one already there).
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Playwright for the browser tests, exactly as locked; it drives the Chromium above and
# never downloads a browser of its own.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
navegador="$repo/tests/web/navegador"
if [ ! -f "$navegador/node_modules/.package-lock.json" ] ||
   [ "$navegador/package-lock.json" -nt "$navegador/node_modules/.package-lock.json" ]; then
  (cd "$navegador" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts)
fi
