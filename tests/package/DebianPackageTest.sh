#!/usr/bin/env bash
# Builds the Debian package of the build tree with cpack, unpacks it into a temporary root and checks what a
# user gets: the two programs (stripped), the desktop entry, the file type and the icons they name, the
# example study, the control fields; then runs the unpacked tessaro-cli on the unpacked example.
#
# usage: DebianPackageTest.sh CPACK CPACK_CONFIG VERSION SOURCE_DIR
set -euo pipefail

cpack="$1" config="$2" version="$3" source_dir="$4"

work="$(mktemp -d "${TMPDIR:-/tmp}/tessaro-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Its own output folder: a package the user built in the build directory is left alone.
if ! "$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack did not build the package" >&2
  exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack wrote ${#debs[@]} .deb files instead of one: ${debs[*]}" >&2
  exit 1
fi
deb="${debs[0]}"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# --- The control fields ---
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessaro ] || fail "Package is '$(field Package)', not tessaro"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not the project's $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
description="$(field Description)"
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] || fail "the Description has no paragraph under its summary line"
# Package managers show the paragraph as it is, without wrapping it.
long_lines="$(printf '%s\n' "$description" | awk 'length > 80')"
[ -z "$long_lines" ] || fail "Description lines longer than 80 columns: $long_lines"
# dpkg-shlibdeps found the libraries the programs link: without them the package installs and cannot start.
depends="$(field Depends)"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libzip libgsf-1 libxlsxwriter libavformat \
               libavcodec libswscale libavutil libstdc++6; do
  grep -q "\b$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done

# --- The files ---
root="$work/root"
dpkg-deb -x "$deb" "$root"
for path in usr/bin/tessaro usr/bin/tessaro-cli; do
  if [ ! -x "$root/$path" ]; then
    fail "$path is missing or not executable"
  elif readelf -S "$root/$path" | grep -q '\.debug_info'; then
    fail "$path still holds its debugging information"
  fi
done
desktop="$root/usr/share/applications/tessaro.desktop"
mime="$root/usr/share/mime/packages/tessaro-project.xml"
example="$root/usr/share/tessaro/examples/centre-de-sante.tsp"
for path in "$desktop" "$mime" "$example"; do
  [ -f "$path" ] || fail "${path#"$root"/} is missing"
done
if [ -f "$example" ] && ! cmp -s "$example" "$source_dir/examples/centre-de-sante.tsp"; then
  fail "the installed example differs from examples/centre-de-sante.tsp"
fi
# Nothing the user does not need: no test programs, headers or libraries of the build, no scripts.
allowed='^\./usr/(bin/tessaro|bin/tessaro-cli|share/applications/tessaro\.desktop|'
allowed+='share/mime/packages/tessaro-project\.xml|share/icons/hicolor/scalable/(apps|mimetypes)/[^/]+\.svg|'
allowed+='share/tessaro/examples/centre-de-sante\.tsp|share/tessaro/translations/[^/]+\.qm)$'
unexpected="$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | grep -Ev "$allowed" || true)"
[ -z "$unexpected" ] || fail "files nobody asked for: $unexpected"

# --- The desktop entry, the file type and the icons agree ---
if [ -f "$desktop" ] && [ -f "$mime" ]; then
  if command -v desktop-file-validate >/dev/null; then
    # Hints are advice; warnings and errors are faults that some desktops act on.
    if ! validation="$(desktop-file-validate "$desktop" 2>&1)" || grep -Eq ': (warning|error):' <<<"$validation"
    then
      fail "desktop-file-validate: $validation"
    fi
  else
    echo "desktop-file-validate is not installed: the desktop entry is not validated"
  fi
  exec_program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  [ -x "$root/usr/bin/$exec_program" ] || fail "Exec= starts '$exec_program', which the package does not install"
  app_icon="$(sed -n 's/^Icon=//p' "$desktop")"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_icon.svg" ] ||
    fail "Icon=$app_icon has no icons/hicolor/scalable/apps/$app_icon.svg"
  mime_type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")"
  grep -q "^MimeType=.*\b$mime_type;" "$desktop" || fail "the desktop entry does not open $mime_type"

  # The file type as the desktop reads it: the database compiled from the installed file.
  if command -v update-mime-database >/dev/null; then
    # It reports a fault in the file as a line of output but still succeeds; on the search path it says nothing
    # else.
    if ! XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime" >"$work/mime.log" 2>&1 ||
      [ -s "$work/mime.log" ]; then
      fail "update-mime-database: $(cat "$work/mime.log")"
    fi
    grep -q ":$mime_type:\*\.tsp$" "$root/usr/share/mime/globs2" 2>/dev/null ||
      fail "*.tsp is not $mime_type in the compiled database"
    mime_icon="$(sed -n "s|^$mime_type:||p" "$root/usr/share/mime/icons" 2>/dev/null)"
    # Without an <icon> the desktop looks for the type's name with its slash as a dash.
    [ -n "$mime_icon" ] || mime_icon="${mime_type//\//-}"
  else
    echo "update-mime-database is not installed: the file type is not compiled"
    mime_icon="$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$mime")"
    [ -n "$mime_icon" ] || mime_icon="${mime_type//\//-}"
  fi
  [ -f "$root/usr/share/icons/hicolor/scalable/mimetypes/$mime_icon.svg" ] ||
    fail "$mime_type has no icons/hicolor/scalable/mimetypes/$mime_icon.svg"
  for icon in "$root"/usr/share/icons/hicolor/scalable/*/*.svg; do
    xmllint --noout "$icon" 2>/dev/null || fail "${icon#"$root"/} is not well-formed SVG"
  done
fi

# --- The unpacked tool on the unpacked example ---
# Without QT_QPA_PLATFORM, as a user types the command: the tool chooses its platform itself.
if [ -x "$root/usr/bin/tessaro-cli" ] && [ -f "$example" ]; then
  if ! info="$(cd "$work" && env -u QT_QPA_PLATFORM "$root/usr/bin/tessaro-cli" info "$example" 2>&1)"; then
    fail "tessaro-cli info failed: $info"
  else
    for line in "statements: 60" "participants: 20" "sorts: 20" "rating lines: 1200" "invalid sorts: 0"; do
      grep -qx "$line" <<<"$info" || fail "tessaro-cli info does not say '$line':"$'\n'"$info"
    done
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s); cpack's output:" >&2
  cat "$work/cpack.log" >&2
  exit 1
fi
echo "package checked"
