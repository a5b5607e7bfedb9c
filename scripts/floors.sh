#!/usr/bin/env bash
# The engine's floors only look down: src/model < src/materials < src/checks < src/project
# < the Qt folders (canvas, app, input, strengthening, report, materials/ui). Lists every
# #include of a higher floor's file from a lower floor and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Floor of a path relative to src/ (a file or an included name); empty outside the floors.
piano() {
  case "$1" in
    materials/ui/*) echo 4 ;;
    model/*) echo 0 ;;
    materials/*) echo 1 ;;
    checks/*) echo 2 ;;
    project/*) echo 3 ;;
    canvas/* | app/* | input/* | strengthening/* | report/*) echo 4 ;;
  esac
}

fuori=0
while IFS= read -r -d '' file; do
  rel=${file#src/}
  mio=$(piano "$rel")
  [ -n "$mio" ] || continue
  while IFS=: read -r riga direttiva; do
    incluso=$(sed 's/^[^"]*"\([^"]*\)".*/\1/' <<<"$direttiva")
    suo=$(piano "$incluso")
    if [ -n "$suo" ] && [ "$suo" -gt "$mio" ]; then
      echo "$file:$riga: #include \"$incluso\" (a higher floor)"
      fuori=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find src -type f \( -name "*.h" -o -name "*.cpp" \) -print0 | sort -z)

if [ "$fuori" -ne 0 ]; then
  echo "Includes against the floors found (see above)." >&2
  exit 1
fi
echo "Floors: no include of a higher floor."
