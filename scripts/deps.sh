#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the host need.
# Safe to run again: it does nothing when everything is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  # A second compiler: the build must pass with Debian's clang as well as with GCC.
  clang
  # Recommended packages come too (GL drivers, icon loaders, the desktop portal): the window and
  # its message boxes are tested as a desktop has them.
  libgtk-4-dev libwebkitgtk-6.0-dev libcurl4-openssl-dev nlohmann-json3-dev libbrotli-dev
  libssl-dev openssl ca-certificates libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xdg-utils xvfb xauth xdotool x11-utils dbus dbus-x11 imagemagick
  python3
  # The package: its checks, and a clean Debian root to install it in.
  lintian appstream debootstrap
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
