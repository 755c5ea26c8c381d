#!/usr/bin/env bash
# Checks that every source file names its licence in an SPDX line under its opening comment.
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_spdx.sh SOURCE_DIR LICENCE. Prints every file without it; exits 1 if there is one.
set -euo pipefail
source=${1:?usage: check_spdx.sh SOURCE_DIR LICENCE}
licence=${2:?usage: check_spdx.sh SOURCE_DIR LICENCE}
missing=0
while IFS= read -r -d '' file; do
  if ! head -n 12 "$file" | grep -q "SPDX-License-Identifier: $licence\$"; then
    echo "FAIL: ${file#"$source"/} names no licence"
    missing=$((missing + 1))
  fi
done < <(find "$source" \( -path "$source/build*" -o -path "$source/.git" \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.cmake' -o -name CMakeLists.txt \) -print0)
[ "$missing" -eq 0 ] || exit 1
echo "every source file names $licence"
