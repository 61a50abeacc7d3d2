#!/usr/bin/env bash
# Lays out the installation folder suite/ (made once, its data kept between runs) and starts
# one program in it.
set -euo pipefail
build_dir=$1
program=$2
root=$(cd "$(dirname "$0")/.." && pwd)
binary="$root/$build_dir/bin/$program"

if [ ! -x "$binary" ]; then
    echo "$program is not built yet: the build made no such program."
    exit 0
fi

mkdir -p "$root/suite" "$root/suite/photos"
if [ ! -e "$root/suite/progconf.db" ] && [ -f "$root/$build_dir/bin/progconf.db" ]; then
    cp "$root/$build_dir/bin/progconf.db" "$root/suite/"
fi
# The label files and the reminder sound are the centre's to adjust: copied from the build only
# when missing.
for label in prepaid.lwl stockid.lwl reminder.wav; do
    if [ ! -e "$root/suite/$label" ]; then
        cp "$root/$build_dir/bin/$label" "$root/suite/$label"
    fi
done
# The centre's details row is the installation's to add, since no program adds it: once, when
# the database has none (the member office edits it on its Utilities page).
"$root/$build_dir/bin/seedcentre" "$root/suite" "Tolvane Centre" ||
    echo "The centre's details row was not added; the program starts all the same."

# The programs refuse to start without a printer; on a machine with none, printouts go to PDF
# files under suite/printouts/ instead.
if [ -z "${TOLVANE_PRINTERS+set}" ]; then
    if ! command -v lpstat >/dev/null 2>&1 || [ -z "$(lpstat -e 2>/dev/null)" ]; then
        echo "No printer is installed: using TOLVANE_PRINTERS=PDF, printouts go to suite/printouts/."
        export TOLVANE_PRINTERS=PDF
    fi
fi
cd "$root/suite"
exec "$binary"
