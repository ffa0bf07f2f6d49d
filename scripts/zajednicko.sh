# Shared by every script in scripts/ (run, test, sanitizeri, fuzz, paket): the package list,
# installing what is missing, configuring and building. Sourced, not run.

set -euo pipefail

KORIJEN="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JEZGRE="$(nproc 2>/dev/null || echo 2)"

# Debian packages the build, the tests and the window need.
PAKETI_IZGRADNJE=(
  g++ cmake ninja-build pkgconf
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  python3  # the batch command's tests check its JSON with json.tool
  locales  # the tests compile a locale with "," as decimal separator
  qt6-svg-dev  # the icon's test draws its SVG, the window writes SVG pictures
  qt6-tools-dev qt6-l10n-tools  # the window's English translation (lrelease)
  qt6-translations-l10n  # Qt's own dialogs in the window's language
  # the installed program's tests: validators, man, file types, completion
  desktop-file-utils appstream man-db groff-base shared-mime-info bash-completion
  dpkg-dev  # cpack's Debian package finds its dependencies with dpkg-shlibdeps
)

# Installs the packages of the list that are not installed yet; safe to run again.
instaliraj_pakete() {
  local nedostaju=()
  local paket
  for paket in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
      nedostaju+=("$paket")
    fi
  done
  [ ${#nedostaju[@]} -eq 0 ] && return 0
  echo "Installing: ${nedostaju[*]}"
  local kao_root=()
  [ "$(id -u)" -ne 0 ] && kao_root=(sudo)
  "${kao_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${kao_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${nedostaju[@]}"
}

# izgradi DIR [cmake options...]: configure DIR once, then build it.
izgradi() {
  local direktorij="$1"
  shift
  cmake -S "$KORIJEN" -B "$direktorij" -G Ninja "$@"
  cmake --build "$direktorij" -j "$JEZGRE"
}
