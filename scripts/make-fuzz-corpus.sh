#!/usr/bin/env bash
# Writes the committed fuzz seeds (tests/fuzz/NAME/) from the program's own
# artwork, texts and tools: real blobs, real archive pieces, real drawings.
# Needs the host tree (make host; the seed writer: its target write_fuzz_seeds). Run it again after the artwork or the
# texts change, and commit what it writes.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
host=${1:-$repo/build/host}
out=$repo/tests/fuzz
texts=$repo/i18n/archive/quenlore_texts.txt
blobs=$host/artwork/blobs
tools=$host/tools
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

seed() { mkdir -p "$out/$1"; cat >"$out/$1/$2"; }
utf16() { iconv -f UTF-8 -t UTF-16LE; }
# The lines of a section of the n-th language (1-based), without the header line.
section() {
  awk -v want="[$1]" -v n="$2" '$0 == want { seen++; on = (seen == n); next } /^\[/ { on = 0 } on' "$texts"
}

# PPMd: the suit symbols whole and one court figure, as the program embeds them.
for name in suit_c suit_d suit_h jack_d; do seed ppmd_decoder_fuzzer "$name.ppmd" <"$blobs/$name.ppmd"; done
# The compressor's round trip: a small drawing and a stretch of text.
seed ppmd_round_trip_fuzzer suit_d.svg <"$repo/artwork/suit_d.svg"
section menu 1 | seed ppmd_round_trip_fuzzer menu_de.txt

# LZARI: sections of the archive text, in UTF-16 as the archive carries them.
for section_and_slot in "menu 1" "Dialogs 3" "Score 5"; do
  set -- $section_and_slot
  section "$1" "$2" | utf16 >"$scratch/plain"
  "$tools/lzari_tool" e "$scratch/plain" "$scratch/packed"
  seed lzari_decode_fuzzer "${1}_$2.lzari" <"$scratch/packed"
done

# The archive: its head (header, licences, first sections) as text, and a
# framed payload of a shortened archive inside bytes standing for the program.
head -c 4096 "$host/generated/quenlore_texts.utf16" | seed archive_parse_fuzzer archive_head.utf16
archive=$host/generated/quenlore_archive.bin
# The first two languages with three of their sections, closed as the archive is.
awk '/^##=/ { lang++ } lang == 3 { exit } /^\[/ { keep = ($0 == "[INFO]" || $0 == "[menu]" || $0 == "[Score]") }
     !/^\[/ && /^[0-9]+=/ && !keep { next } /^\[/ && !keep { next } { print } END { print "##" }' "$texts" |
  sed 's/$/\r/' | { printf '\xff\xfe'; utf16; } >"$scratch/plain"
"$tools/lzari_tool" e "$scratch/plain" "$scratch/packed"
{ printf 'MZ\x90\x00'; head -c 45 "$archive"; cat "$scratch/packed"; tail -c 44 "$archive"; printf '\x00\x00'; } |
  seed archive_parse_fuzzer framed_short_archive

# Translation files: a language's menu as a translator gets it, UTF-16 with a
# byte-order mark and in a single-byte code page.
{ printf '\xff\xfe'; { echo "[menu]"; section menu 1; } | sed 's/$/\r/' | utf16; } | seed translation_file_fuzzer menu_de.utf16
{ echo "[Score]"; section Score 4; } | sed 's/$/\r/' | iconv -f UTF-8 -t CP1252//TRANSLIT | seed translation_file_fuzzer score_4.txt

# Help markup: the help texts of two languages, one per line, in UTF-16.
for slot_and_name in "2 en" "1 de"; do
  set -- $slot_and_name
  section Help "$1" | cut -d= -f2- >"$scratch/help"
  head -c 3000 "$scratch/help" | utf16 | seed help_page_fuzzer "help_$2.utf16"
done

# SVG: the four suit symbols as the program draws them, and a court figure for the parser.
for suit in c d h s; do
  cp "$repo/artwork/suit_$suit.svg" "$scratch/s.svg"
  seed svg_parse_fuzzer "suit_$suit.svg" <"$scratch/s.svg"
  # The renderer's first byte picks the scale.
  { printf '\x0f'; cat "$scratch/s.svg"; } | seed svg_render_fuzzer "suit_$suit.svg"
done
seed svg_parse_fuzzer jack_d.svg <"$repo/artwork/jack_d.svg"

# The stored forms (leaderboards, statistics, kept games, placements) as the
# program writes them and its settings store hands them back.
"$host/tests/fuzz_seeds/write_fuzz_seeds" "$out"
