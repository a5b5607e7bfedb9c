#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests and the program need (only what is missing).
set -euo pipefail
# clang and its runtime give libFuzzer (scripts/fuzz.sh); Google Benchmark the timings;
# Qt's translations the Italian texts of its own dialogs; DejaVu and Liberation the fonts of a
# desktop, with which the window tests measure what the results grids need.
pkgs=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev fonts-liberation
      fonts-dejavu-core qt6-translations-l10n clang libclang-rt-14-dev libbenchmark-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
