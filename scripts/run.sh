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

mkdir -p "$root/suite"
if [ ! -e "$root/suite/progconf.db" ] && [ -f "$root/$build_dir/bin/progconf.db" ]; then
    cp "$root/$build_dir/bin/progconf.db" "$root/suite/"
fi
# The label files are the centre's to adjust: copied from the build only when missing.
for label in prepaid.lwl stockid.lwl; do
    if [ ! -e "$root/suite/$label" ]; then
        cp "$root/$build_dir/bin/$label" "$root/suite/$label"
    fi
done
# A first try on a machine without a printer still starts: "PDF" is no printer queue, so
# what is printed lands in suite/printouts/.
if [ -z "${TOLVANE_PRINTERS+set}" ] && [ -z "$(lpstat -e 2>/dev/null || true)" ]; then
    echo "No printer is installed: printing goes to PDF files in suite/printouts/ (TOLVANE_PRINTERS=PDF)."
    export TOLVANE_PRINTERS=PDF
fi
cd "$root/suite"
exec "$binary"
