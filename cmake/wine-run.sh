#!/bin/sh
# Runs a Windows test program under Wine, in the build folder's own prefix.
# Used as the cross build's emulator by CTest and by test discovery.
here=$(cd "$(dirname "$0")" && pwd)
: "${FLEETKIT_WINEPREFIX:=$here/wineprefix}"
WINEPREFIX=$FLEETKIT_WINEPREFIX
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
wine64=${FLEETKIT_WINE64:-/usr/lib/wine/wine64}
[ -x "$wine64" ] || wine64=$(command -v wine64 || command -v wine)
exec "$wine64" "$@"
