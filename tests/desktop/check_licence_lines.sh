#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file and script names its licence at its top (after a shebang), as Debian's and
# REUSE's licence scanners read it.
set -euo pipefail
source_dir="$1"
missing=0
while IFS= read -r -d '' file; do
    if ! head -2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "no SPDX licence line at the top of ${file#"$source_dir"/}"
        missing=1
    fi
done < <(find "$source_dir" -path "$source_dir/build" -prune -o -path "$source_dir/.git" -prune \
    -o -path "$source_dir/examples" -prune -o -path "$source_dir/debian" -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
    -o -name CMakeLists.txt \) -print0)
[ "$missing" -eq 0 ] && echo "every source file names its licence"
exit "$missing"
