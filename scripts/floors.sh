#!/usr/bin/env bash
# The floors only look down. The engine: src/model < src/materials < src/checks < src/project;
# the windows on top: src/canvas < src/widgets < the dialog folders (src/input,
# src/strengthening, src/materialdialogs, src/report), side by side, none including another
# < src/app. Lists every #include of a higher floor's file, or of another dialog folder's,
# and fails when there is one. (The build refuses them too: each floor is a library that
# sees only its own folders and those below.)
set -euo pipefail
cd "$(dirname "$0")/.."

# Floor of a path relative to src/ (a file or an included name); empty outside the floors.
piano() {
  case "$1" in
    model/*) echo 0 ;;
    materials/*) echo 1 ;;
    checks/*) echo 2 ;;
    project/*) echo 3 ;;
    canvas/*) echo 4 ;;
    widgets/*) echo 5 ;;
    input/* | strengthening/* | materialdialogs/* | report/*) echo 6 ;;
    app/*) echo 7 ;;
  esac
}
PIANO_DIALOGHI=6

fuori=0
while IFS= read -r -d '' file; do
  rel=${file#src/}
  mio=$(piano "$rel")
  [ -n "$mio" ] || continue
  while IFS=: read -r riga direttiva; do
    incluso=$(sed 's/^[^"]*"\([^"]*\)".*/\1/' <<<"$direttiva")
    suo=$(piano "$incluso")
    [ -n "$suo" ] || continue
    if [ "$suo" -gt "$mio" ]; then
      echo "$file:$riga: #include \"$incluso\" (a higher floor)"
      fuori=1
    elif [ "$suo" -eq "$PIANO_DIALOGHI" ] && [ "$mio" -eq "$PIANO_DIALOGHI" ] &&
         [ "${incluso%%/*}" != "${rel%%/*}" ]; then
      echo "$file:$riga: #include \"$incluso\" (another dialog folder)"
      fuori=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find src -type f \( -name "*.h" -o -name "*.cpp" \) -print0 | sort -z)

if [ "$fuori" -ne 0 ]; then
  echo "Includes against the floors found (see above)." >&2
  exit 1
fi
echo "Floors: no include of a higher floor or of another dialog folder."
