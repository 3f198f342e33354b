#!/usr/bin/env bash
# Checks that the libraries include one way: src/engine/ only the engine, the game folders nothing of
# src/app/ or of the SDL backend (engine/sdl/, <SDL...>), the app anything. Prints each include that
# breaks the order and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report() {
  while IFS= read -r line; do
    echo "wrong-way include: $line ($1)"
    status=1
  done
}
report "the engine includes only the engine" < <(
  grep -rn --include='*.h' --include='*.cpp' -E '^\s*#\s*include\s*"' src/engine | grep -v -E '#\s*include\s*"engine/' || true)
report "the engine core does not use SDL" < <(
  grep -rn --include='*.h' --include='*.cpp' -E '^\s*#\s*include\s*(<SDL|"engine/sdl/)' src/engine --exclude-dir=sdl || true)
for folder in src/*/; do
  case "$folder" in src/engine/ | src/app/) continue ;; esac
  report "the game does not include the app or the SDL backend" < <(
    grep -rn --include='*.h' --include='*.cpp' -E '^\s*#\s*include\s*("app/|"engine/sdl/|<SDL)' "$folder" \
      --exclude-dir=tool || true)
done
exit $status
