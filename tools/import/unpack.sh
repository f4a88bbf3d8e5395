#!/usr/bin/env bash
# Unpacks the pinned chinese-poetry package and converts every JSON file from traditional to
# simplified characters with OpenCC. The selection scripts beside this one read the result and
# write the texts the programs ship into content/. Neither the build nor the tests need this:
# only someone who re-runs the import does.
#   tools/import/unpack.sh [CACHE]      (default: build/import)
set -euo pipefail
cd "$(dirname "$0")/../.."

version=2.0.1
sha1=b6e7e60d0accac7c723d066a5c360549aab8299d
cache=${1:-build/import}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

command -v opencc >/dev/null || { echo "opencc is missing: apt-get install opencc" >&2; exit 1; }
tgz="$cache/chinese-poetry-$version.tgz"
if [ ! -f "$tgz" ]; then
  (cd "$cache" && npm pack "chinese-poetry@$version" >/dev/null)
fi
echo "$sha1  $tgz" | sha1sum -c --quiet -

if [ ! -f "$cache/simplified/.done" ]; then
  rm -rf "$cache/package" "$cache/simplified"
  tar xzf "$tgz" -C "$cache"
  find "$cache/package" -name '*.json' -print0 |
    while IFS= read -r -d '' f; do
      out="$cache/simplified/${f#"$cache/package/"}"
      mkdir -p "$(dirname "$out")"
      opencc -c t2s.json -i "$f" -o "$out"
    done
  cp "$cache/package/LICENSE" "$cache/simplified/LICENSE"
  touch "$cache/simplified/.done"
fi
# OpenCC's phrase tables read some 覆 (cover) as 复 (again): the traditional text decides.
if [ ! -f "$cache/simplified/.cover" ]; then
  python3 tools/import/restore_cover.py "$cache/package" "$cache/simplified"
  touch "$cache/simplified/.cover"
fi
echo "$cache/simplified"
