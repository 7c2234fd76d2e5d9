#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Does nothing when
# they are all present; otherwise adds i386, updates the lists once and installs.
set -euo pipefail

packages=(
  cmake make ninja-build g++ clang clang-format libclang-rt-14-dev
  g++-mingw-w64-i686-posix mingw-w64-i686-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  wine wine32:i386 xvfb xauth openbox xdotool x11-utils imagemagick fonts-liberation git
  python3 python3-ppmd
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
