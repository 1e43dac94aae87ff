#!/usr/bin/env bash
# Brings translations/tessaro_en.ts up to date with the texts of the sources: new texts appear unfinished
# (to translate in Qt Linguist: `linguist translations/tessaro_en.ts`), vanished ones are dropped.
# The program's texts are written in French; the build turns the .ts into the .qm the program carries.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$LUPDATE" -silent -no-obsolete -locations none -source-language fr_FR -target-language en \
    -extensions cpp,h src -ts translations/tessaro_en.ts
