#!/usr/bin/env bash
# The folders build on each other in one direction: common ← ui ← shell ← metre, writing,
# library; Tonwick (assistant/) builds on common and ui only. A folder includes nothing of a
# folder above it. Prints every include that breaks the rule and fails when there is one.
#   tools/check_includes.sh [source root]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

status=0
# forbid FOLDER ABOVE...: FOLDER's sources (its subfolders too) include nothing of ABOVE.
forbid() {
  local folder=$1; shift
  local pattern
  pattern=$(printf '%s|' "$@")
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${pattern%|})/"
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$folder") && {
    printf '%s/ includes what is above it:\n%s\n' "$folder" "$hits" >&2
    status=1
  }
}

forbid common ui shell metre writing library assistant app
forbid ui shell metre writing library assistant app
forbid shell metre writing library assistant app
forbid assistant shell metre writing library app
exit $status
