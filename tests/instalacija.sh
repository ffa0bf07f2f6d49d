#!/usr/bin/env bash
# Checks of Plavora installed into a prefix, one per call, run by CTest:
#   instalacija.sh instaliraj BUILD PREFIX   install BUILD into a clean PREFIX
#   instalacija.sh PROVJERA PREFIX ID VERSION
# where PROVJERA is desktop, metainfo, man, verzija, opcije, mime, dovrsavanje, ikone or
# ojacanje.
set -euo pipefail

provjera="$1"
if [ "$provjera" = instaliraj ]; then
  rm -rf "$3"
  exec cmake --install "$2" --prefix "$3"
fi
P="$2" ID="$3" VERZIJA="$4"
DOVRSAVANJE="$P/share/bash-completion/completions/plavora-mjere"

# padni TEXT...: the check fails with this reason.
padni() {
  echo "FAIL: $*" >&2
  exit 1
}

# The options PROGRAM --help lists (words that begin with - or --), one a line, sorted.
opcije_iz_pomoci() {
  "$P/bin/$1" --help | grep -oE -- '(^|[[:space:],])--?[A-Za-z][a-z]*' | tr -d ' ,' | sort -u
}

# ima_opciju MAN OPTION: whether the man page's source names OPTION as roff writes it
# (every - as \-), as a word of its own.
ima_opciju() {
  local uzorak
  uzorak="$(sed 's/-/\\\\-/g' <<<"$2")"
  zcat "$1" | grep -qE "(^|[ \"])${uzorak}([ \",]|\$)"
}

# dovrsi DIR WORD...: what the installed completion offers for the command line
# "plavora-mjere WORD..." (the last word is the one being completed), run in DIR, sorted.
dovrsi() {
  local folder="$1"
  shift
  (cd "$folder" && bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    shift
    COMP_WORDS=(plavora-mjere "$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    _plavora_mjere plavora-mjere "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " " -' _ "$DOVRSAVANJE" "$@")
}

case "$provjera" in
  desktop)
    # desktop-file-validate fails only on errors; its warnings and hints fail here too.
    izvjestaj="$(desktop-file-validate "$P/share/applications/$ID.desktop" 2>&1)" || padni "$izvjestaj"
    [ -z "$izvjestaj" ] || padni "$izvjestaj"
    grep -qx 'Exec=plavora %f' "$P/share/applications/$ID.desktop" || padni "no Exec=plavora %f"
    for kljuc in 'Name\[hr\]' 'Comment\[hr\]'; do
      grep -q "^$kljuc=." "$P/share/applications/$ID.desktop" || padni "no $kljuc"
    done
    ;;
  metainfo)
    metainfo="$P/share/metainfo/$ID.metainfo.xml"
    appstreamcli validate --no-net --pedantic "$metainfo"
    grep -q '<url type="homepage">https://' "$metainfo" || padni "no homepage in the metainfo"
    grep -q '<screenshot type="default">' "$metainfo" || padni "no screenshot in the metainfo"
    grep -q '<summary>.*HP-GL' "$metainfo" || padni "the metainfo's summary does not say HP-GL"
    ;;
  man)
    # A locale the machine lacks would be a warning of man's own.
    export LC_ALL=C.UTF-8
    for stranica in plavora plavora-mjere plavora-mjere-slika; do
      fajl="$P/share/man/man1/$stranica.1.gz"
      # `man plavora-mjere` finds it under the prefix.
      [ "$(man --manpath="$P/share/man" -w "$stranica")" = "$fajl" ] || padni "man does not find $stranica(1)"
      # groff's warnings (bad macros, unknown escapes) go to standard error.
      upozorenja="$(MANWIDTH=80 man --warnings -l "$fajl" 2>&1 >/dev/null)"
      [ -z "$upozorenja" ] || padni "$stranica(1): $upozorenja"
      MANWIDTH=80 man -l "$fajl" | grep -q "Plavora $VERZIJA" || padni "$stranica(1) does not name version $VERZIJA"
    done
    ;;
  verzija)
    for program in plavora plavora-mjere; do
      ispis="$("$P/bin/$program" --version)"
      [ "$ispis" = "$program $VERZIJA" ] || padni "$program --version printed '$ispis'"
    done
    ;;
  opcije)
    # Every option --help lists is in the program's man page, and those of
    # plavora-mjere are completed.
    for program in plavora plavora-mjere; do
      opcije="$(opcije_iz_pomoci "$program")"
      [ -n "$opcije" ] || padni "$program --help lists no option"
      for opcija in $opcije; do
        ima_opciju "$P/share/man/man1/$program.1.gz" "$opcija" || padni "$program(1) lacks $opcija"
      done
    done
    # A bad option is answered before the window needs a display.
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/plavora" --bogus 2>/dev/null || status=$?
    [ "$status" = 64 ] || padni "plavora --bogus without a display exits $status, not 64"
    ponudjene=" $(dovrsi "$P" -) "
    for opcija in $(opcije_iz_pomoci plavora-mjere); do
      [[ $ponudjene == *" $opcija "* ]] || padni "the completion lacks $opcija"
    done
    ;;
  mime)
    update-mime-database "$P/share/mime"
    grep -q '^[0-9]*:application/vnd.hp-hpgl:\*\.plt$' "$P/share/mime/globs2" ||
      padni "*.plt is not application/vnd.hp-hpgl"
    ;;
  dovrsavanje)
    folder="$(mktemp -d)"
    trap 'rm -rf "$folder"' EXIT
    touch "$folder/uzorak.plt" "$folder/--crtez.plt"
    # command line after plavora-mjere | what is offered
    while IFS='|' read -r linija ocekivano; do
      read -ra rijeci <<<"$linija"
      [ "${linija: -1}" = " " ] && rijeci+=("")
      dobijeno="$(dovrsi "$folder" "${rijeci[@]}")"
      [ "$dobijeno" = "$ocekivano" ] || padni "'plavora-mjere $linija' offers '$dobijeno', not '$ocekivano'"
    done <<'SLUCAJEVI'
--j|--json
--t|--tjemena
--cs|--csv
--fo|--format
--format |auto hpgl plt
--format h|hpgl
--format=h|hpgl
--linija=2 --j|--json
--format -- --j|--json
--linija |
--duzina |
--duzina -- --j|--json
-- --|--crtez.plt
--json uz|uzorak.plt
SLUCAJEVI
    ;;
  ikone)
    [ -s "$P/share/icons/hicolor/scalable/apps/$ID.svg" ] || padni "no scalable icon"
    for png in "$P"/share/icons/hicolor/*x*/apps/"$ID".png; do
      velicina="$(basename "$(dirname "$(dirname "$png")")")"
      # A PNG's width and height are the big-endian words at bytes 16 and 20.
      u_fajlu="$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')"
      [ "$u_fajlu" = "$velicina" ] || padni "$png is $u_fajlu"
    done
    [ -f "$P/share/icons/hicolor/48x48/apps/$ID.png" ] || padni "no 48x48 icon"
    ;;
  ojacanje)
    # What lintian's hardening checks look for, and no .comment.
    for program in plavora plavora-mjere plavora-mjere-slika; do
      fajl="$P/bin/$program"
      zaglavlje="$(readelf -hlW "$fajl")"
      grep -q 'Type: *DYN' <<<"$zaglavlje" || padni "$program is not position-independent"
      grep -q GNU_RELRO <<<"$zaglavlje" || padni "$program has no read-only relocations"
      grep -qE '\((FLAGS|FLAGS_1)\).*NOW' <<<"$(readelf -dW "$fajl")" || padni "$program does not bind at start"
      grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms -W "$fajl")" || padni "$program has no stack protector"
      ! grep -q ' \.comment ' <<<"$(readelf -SW "$fajl")" || padni "$program keeps .comment"
    done
    ;;
  *)
    padni "unknown check $provjera"
    ;;
esac
