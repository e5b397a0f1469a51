#!/usr/bin/env bash
# Fails when the game's executable needs Qt's network module or Botan (readelf -d), which would
# load them, and all they bring, with every start; the network module must need both, which
# shows that the check reads the libraries as they are named.
#   check_needed.sh <game> <network module>
set -euo pipefail
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
game=$(needed "$1")
module=$(needed "$2")
status=0
for library in libQt6Network libbotan; do
    if grep -q "^$library" <<<"$game"; then
        echo "FAIL: $1 needs $(grep "^$library" <<<"$game")" >&2
        status=1
    fi
    if ! grep -q "^$library" <<<"$module"; then
        echo "FAIL: $2 does not need $library: the check would not see it" >&2
        status=1
    fi
done
exit $status
