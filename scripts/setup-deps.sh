#!/usr/bin/env bash
# Installs the Debian packages Tessaro needs to build, run and test.
# Idempotent: asks dpkg first and installs only what is missing. Works as root or through sudo.
#   --bench  also what bench/statement_map_vs_sklearn.py and bench/pipeline_vs_numpy.py compare the program
#            with (numpy, scipy, scikit-learn); the build, the tests and CI do not need it.
set -euo pipefail

bench=0
for argument in "$@"; do
  case "$argument" in
    --bench) bench=1 ;;
    *) echo "usage: $0 [--bench]" >&2; exit 2 ;;
  esac
done

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libzip-dev zlib1g-dev unzip
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  poppler-utils  # pdftotext/pdfinfo: the card printing tests read the printed PDF back
  libgsf-1-dev    # OLE2 container of the Excel 97-2003 table export
  python3-xlrd    # the .xls export tests read the written workbook back with it
  libxlsxwriter-dev  # Excel 2007+ table export
  python3-openpyxl   # the .xlsx export tests read the written workbook back with it
  libreoffice-writer-nogui  # the Word export tests open the written document with it
  qt6-svg-dev        # a chart copied as a vector picture for Linux applications
  qt6-l10n-tools qt6-tools-dev  # lrelease builds the English translation of the window (Qt6LinguistTools)
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev  # the AVI video of the turning 3-D map
  ffmpeg             # ffprobe: the video tests read the recorded file back with it
  libreoffice-draw-nogui  # the metafile tests convert a written WMF/EMF to PNG with it
  clang libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes of clang 14 for scripts/fuzz.sh
  llvm-14                   # llvm-profdata and llvm-cov for scripts/fuzz.sh --coverage
  clang-format              # scripts/check-format.sh: the layout of the C++ files
  dpkg-dev           # dpkg-shlibdeps: cpack -G DEB lists the libraries the program needs as its dependencies
  desktop-file-utils # desktop-file-validate: the package test checks the installed .desktop file
  shared-mime-info   # update-mime-database: the package test reads the installed file type back with it
  libxml2-utils      # xmllint: the package test reads the installed icons
)
if [ "$bench" -eq 1 ]; then
  PACKAGES+=(python3-numpy python3-scipy python3-sklearn)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq || true
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
