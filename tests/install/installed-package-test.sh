#!/usr/bin/env bash
# Builds the Debian package of a build folder, installs it into a fresh folder
# (dpkg-deb -x) and uses it as a user who cannot write the program folder:
#   - the package depends on every package its programs are linked with,
#     its desktop entries and AppStream metadata validate, and lintian finds
#     no errors or warnings in it;
#   - both editions start from the launchers in bin/ (offscreen), import the
#     photo and the song they are given into the user's data folder, and end
#     (ALBUMSTUDIO_QUIT_AFTER_START=1) without touching the program folder;
#   - the installed albumstudio-make makes a short AVI album.
# Run by root, the programs run as "nobody" (root may write any folder);
# otherwise the installed tree is made read-only.
#
#   bash tests/install/installed-package-test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/albumstudio-package-XXXXXX")
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "installed-package-test: $*" >&2; exit 1; }
step() { echo "installed-package-test: $*"; }
seconds_since() { echo "$(( $(date +%s%N) / 1000000 - $1 ))" | awk '{ printf "%.1f", $1 / 1000 }'; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
started=$(now_ms)

# --- The package -----------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb)
step "package $(basename "$deb"): $(stat -c %s "$deb") bytes, made in $(seconds_since "$started") s"

root="$work/root"
dpkg-deb -x "$deb" "$root"
prog="$root/usr/lib/velquor-album"
for file in usr/bin/albumstudio-lite usr/bin/albumstudio-pro \
    usr/lib/velquor-album/albumstudio-make usr/lib/velquor-album/convert090990 \
    usr/lib/velquor-album/cj/cj.swf usr/lib/velquor-album/help/index.html \
    usr/lib/velquor-album/companion-software.ini usr/lib/velquor-album/zhuangshi/xuehua.png \
    usr/lib/velquor-album/smxcwjj/wj_0_or_1/wj_1.rar \
    usr/share/icons/hicolor/48x48/apps/com.velquor.albumstudio.png \
    usr/share/doc/velquor-album/copyright; do
  [[ -e "$root/$file" ]] || fail "not installed: /$file"
done
[[ $(ls "$prog"/smxcwjj/wj_0_or_2/wjj_01 | wc -l) -gt 0 && \
   $(ls "$prog"/smxcwjj/wj_0_or_2/wjj_01 | wc -l) -eq $(ls "$prog"/smxcwjj/wj_0_or_2/wjj_02 | wc -l) ]] \
  || fail "template packages missing or unpaired"
# Only the packages of the working tree are installed.
[[ $(find "$prog/smxcwjj" -mindepth 1 -maxdepth 2 | sort | tr '\n' ' ') == \
   "$prog/smxcwjj/wj_0_or_1 $prog/smxcwjj/wj_0_or_1/wj_1.rar $prog/smxcwjj/wj_0_or_2 $prog/smxcwjj/wj_0_or_2/wjj_01 $prog/smxcwjj/wj_0_or_2/wjj_02 " ]] \
  || fail "the program folder holds working files: $(find "$prog/smxcwjj" -mindepth 1 -maxdepth 2)"

# Every library the programs are linked with comes from a package it depends on.
depends=" $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
needed=$(find "$prog" -type f -perm -u+x -exec readelf -d {} + 2>/dev/null \
           | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
[[ -n "$needed" ]] || fail "no linked libraries found"
for soname in $needed; do
  owners=$(dpkg -S "*/$soname" 2>/dev/null | cut -d: -f1 | tr ', ' '\n\n' | sort -u)
  found=no
  for owner in $owners; do
    [[ "$depends" == *" $owner "* ]] && found=yes
  done
  [[ $found == yes ]] || fail "$soname (of ${owners:-no package}) is not among the dependencies:$depends"
done

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entries do not validate"
# Album project files are known by their extension, and both programs open them.
mime="$work/mime"
cp -r "$root/usr/share/mime" "$mime"
update-mime-database "$mime" || fail "the MIME type does not install"
grep -q '\*\.vqalbum' "$mime/globs2" || fail "no MIME type for .vqalbum files"
for entry in "$root"/usr/share/applications/*.desktop; do
  grep -q '^MimeType=.*application/x-velquor-album;' "$entry" || fail "$entry does not open album projects"
done
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log" >&2; fail "AppStream metadata does not validate"; }
t=$(now_ms)
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings"; }
step "lintian: no errors or warnings, in $(seconds_since "$t") s"

# --- A user who cannot write the program folder ---------------------------
home="$work/home"
runtime="$work/runtime"
given="$work/given"
mkdir -p "$home" "$runtime" "$given"
photo="$given/photo 1.jpg"
ffmpeg -v error -f lavfi -i testsrc=size=800x600 -frames:v 1 "$photo"
chmod 0700 "$runtime"
if [[ $(id -u) == 0 ]]; then
  chmod 0755 "$work" "$given"
  chown -R 65534:65534 "$home" "$runtime"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  chmod -R a-w "$root"
  as_user=()
fi
user_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8
          QT_QPA_PLATFORM=offscreen ALBUMSTUDIO_QUIT_AFTER_START=1)
"${as_user[@]}" test ! -w "$prog" || fail "the program folder is writable for the test user"
before=$(cd "$root" && find . | sort)

song="$prog/yinyuegeci/甜蜜蜜.mp3"
# The photo as "open with" passes it: a file address.
photo_url="file://${photo// /%20}"
for edition in pro lite; do
  if [[ $edition == pro ]]; then title="Velquor自动套版电子相册"; prefix=""; else title="Velquor自动套版电子相册-轻巧版"; prefix="2_"; fi
  t=$(now_ms)
  status=0
  "${as_user[@]}" "${user_env[@]}" timeout 120 "$root/usr/bin/albumstudio-$edition" "$photo_url" "$song" \
    >"$work/$edition.log" 2>&1 || status=$?
  [[ $status == 0 ]] || { cat "$work/$edition.log" >&2; fail "albumstudio-$edition ended with $status"; }
  tree="$home/.local/share/$title/smxcwjj"
  for file in "${prefix}tp_wj/tp_slt_1/tp_slt_1_1.bmp" "${prefix}tp_wj/tp_slt_2/tp_slt_2_1.bmp" \
      "${prefix}tp_wjj/tp_wjj/tp_wjj_1" "wj_0_or_2/wjj_00_j_y"; do
    [[ -e "$tree/$file" ]] || { cat "$work/$edition.log" >&2; fail "albumstudio-$edition: no $tree/$file"; }
  done
  [[ -e "$runtime/$title.lock" ]] || fail "albumstudio-$edition: no lock file in the runtime folder"
  step "albumstudio-$edition started, imported a photo and a song and ended in $(seconds_since "$t") s"
done
[[ "$(cd "$root" && find . | sort)" == "$before" ]] || fail "the installed tree changed"

t=$(now_ms)
album="$home/album.avi"
"${as_user[@]}" "${user_env[@]}" "$prog/albumstudio-make" --type AVI --size 320x176 --seed 1 \
  --music "$song" -o "$album" "$photo" >"$work/make.log" 2>&1 \
  || { cat "$work/make.log" >&2; fail "albumstudio-make failed"; }
[[ $(head -c 4 "$album") == RIFF && $(head -c 12 "$album" | tail -c 4) == "AVI " ]] || fail "$album is not an AVI file"
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$album")
awk -v d="$duration" 'BEGIN { exit !(d > 1) }' || fail "$album lasts $duration s"
step "albumstudio-make made a $duration s AVI album ($(stat -c %s "$album") bytes) in $(seconds_since "$t") s"
step "all done in $(seconds_since "$started") s"
