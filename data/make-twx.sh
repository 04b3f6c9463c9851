#!/bin/sh
# Rebuilds data/twx.txt, the default dictionary, from the MIT-licensed npm
# package an-array-of-english-words@2.0.0: upper-cased, words of 2 to 15
# letters A-Z only, byte-sorted, one word a line (LF).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
npm pack --silent an-array-of-english-words@2.0.0 >/dev/null
tar xzf an-array-of-english-words-2.0.0.tgz
node -e 'for (const w of require("./package/index.json")) console.log(w.toUpperCase())' \
  | grep -E '^[A-Z]{2,15}$' | LC_ALL=C sort -u > "$here/twx.txt"
cp package/license "$here/twx-LICENSE.txt"
wc -l "$here/twx.txt"
