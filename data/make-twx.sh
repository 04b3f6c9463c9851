#!/bin/sh
# Rebuilds the two word lists shipped beside the program.
#
# twx.txt, the default list: ENABLE (public domain, see twx-NOTICE.txt). Its
# source is enable1.txt as published (lower case, CR LF, sorted; md5
# dc0b19d100f04c6907e90c2b4557a790); pass its path as the first argument.
# Upper-cased with LF endings in the same order; the result has 172,822 LFs
# (the last of its 172,823 words has none, as in the source) and sha256 c4130267f369e585fc0baba5be169bf398220a4f5b6b3779d834adc401d6689c.
#
# broad.txt, the broad list: the MIT-licensed npm package
# an-array-of-english-words@2.0.0 (licence in broad-LICENSE.txt), upper-cased,
# words of 2 to 15 letters A-Z only, byte-sorted, one word a line (LF). It is
# rebuilt only with --broad, which needs npm and node.
#
# usage: make-twx.sh ENABLE1.TXT [--broad]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 1 ] || [ ! -r "$1" ]; then
  echo "usage: $0 ENABLE1.TXT [--broad]" >&2
  exit 2
fi
tr -d '\r' < "$1" | tr a-z A-Z > "$here/twx.txt"
wc -l "$here/twx.txt"
sha256sum "$here/twx.txt"

if [ "${2:-}" = "--broad" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  npm pack --silent an-array-of-english-words@2.0.0 >/dev/null
  tar xzf an-array-of-english-words-2.0.0.tgz
  node -e 'for (const w of require("./package/index.json")) console.log(w.toUpperCase())' \
    | grep -E '^[A-Z]{2,15}$' | LC_ALL=C sort -u > "$here/broad.txt"
  cp package/license "$here/broad-LICENSE.txt"
  wc -l "$here/broad.txt"
fi
