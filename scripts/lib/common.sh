# Shared by the scripts: where things are, and installing what a fresh machine lacks.
# shellcheck shell=bash
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export MVUICT_ROOT=$root
export WIN32_TOOLS=${WIN32_TOOLS:-${XDG_CACHE_HOME:-$HOME/.cache}/win32-tools}
jobs=$(nproc 2>/dev/null || echo 4)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# ensure_packages PACKAGE...: installs from Debian's packages those that are missing.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "installing: ${missing[*]}" >&2
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

ensure_host_tools() {
  ensure_packages cmake ninja-build ccache g++ clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev clang-format
}

ensure_win32_tools() {
  ensure_packages cmake ninja-build ccache
  if [[ ! -x $WIN32_TOOLS/loader ]] || ! dpkg -s g++-mingw-w64-i686 wine32:i386 >/dev/null 2>&1; then
    as_root env WIN32_TOOLS="$WIN32_TOOLS" "$root/scripts/win32/install"
  fi
  # A user other than root keeps the tools in their own cache.
  [[ -x $WIN32_TOOLS/loader ]] || as_root env WIN32_TOOLS="$WIN32_TOOLS" "$root/scripts/win32/install"
}

# The Windows installation that tests and examples run in; made on first use.
export WINEPREFIX=${MVUICT_WINEPREFIX:-$root/build/wineprefix}

configure() { # configure PRESET
  local preset=$1
  if [[ ! -f $root/build/$preset/build.ninja ]]; then
    cmake --preset "$preset" -S "$root" >/dev/null
  fi
}
