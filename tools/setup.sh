#!/usr/bin/env bash
# One-step set-up for a fresh Debian 12 machine.
#   tools/setup.sh run    install what is missing, build, start Tessaline on the sample
#   tools/setup.sh test   install what is missing, build, run every test, check
#                         the desktop files and build the Debian packages
# Safe to run again: installed packages and an existing build are reused.
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
build=${TSL_BUILD_DIR:-$top/build}

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libqt6svg6 qt6-image-formats-plugins qt6-wayland xdg-utils
  libpolyclipping-dev libcurl4-openssl-dev libcpp-httplib-dev libsecret-1-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  fonts-dejavu-core locales poppler-utils
  librsvg2-bin dpkg-dev desktop-file-utils appstream shared-mime-info libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" = run ]; then
  sample="$top/examples/SampleHouse.tsl"
  if [ -f "$sample" ]; then
    exec "$build/app/tessaline" "$sample"
  fi
  exec "$build/app/tessaline"
fi

# A Release build as well, in a folder of its own: the optimiser finds
# warnings the test build does not, and every build type must stay clean.
release=${TSL_RELEASE_BUILD_DIR:-$top/build-release}
if [ ! -f "$release/build.ninja" ]; then
  cmake -S "$top" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$release" --parallel "$(nproc)"

# The desktop's files as the desktop reads them, and the Debian packages
# (from the build with debug information, which goes into -dbgsym packages).
desktop-file-validate "$top/app/install/tessaline.desktop"
appstreamcli validate --no-net "$top/app/install/tessaline.metainfo.xml"
# The MIME type file against the DTD the shared-mime-info database carries.
dtd=$(mktemp)
trap 'rm -f "$dtd"' EXIT
sed -n '/<!DOCTYPE mime-info \[/,/\]>/p' /usr/share/mime/packages/freedesktop.org.xml | sed '1d;$d' >"$dtd"
xmllint --noout --dtdvalid "$dtd" "$top/app/install/tessaline-project.xml"
(cd "$build" && cpack -G DEB)

# The tests last, so that their summary closes the output.
export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 600)
