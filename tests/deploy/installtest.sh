#!/usr/bin/env bash
# Installs the build tree into a temporary root (DESTDIR, prefix /usr) as the
# package does, checks that every file of the build tree's installed-files.txt
# (written by deploy/CMakeLists.txt) lands there and nothing else does,
# verifies both units with systemd-analyze against that root, makes the
# display's user and hands it /sdcard there as the postinst does, and
# starts the installed program through its link in /usr/bin (tst_programstart
# under Xvfb: READY=1 on the notify socket, a screenshot).
#   installtest.sh BUILD_DIR PROGRAMSTART_TEST [EMULATOR]
set -euo pipefail
build="$1"
programstart="$2"
emulator="${3:-}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# systemd-analyze verify resolves every unit it meets from the root: the
# machine's own units go there first.
mkdir -p "$root/usr/lib/systemd/system"
cp -a /usr/lib/systemd/system/. "$root/usr/lib/systemd/system/"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

list="$build/installed-files.txt"
[[ -s "$list" ]] || fail "no $list"
units=()
while read -r path kind target; do
    if [[ "$kind" == "->" ]]; then
        [[ -L "$root$path" && "$(readlink "$root$path")" == "$target" ]] ||
            fail "$path is not a link to $target"
    else
        [[ -s "$root$path" && ! -L "$root$path" ]] || fail "missing $path"
    fi
    [[ "$path" == *.service ]] && units+=("$root$path")
done <"$list"
# Nothing is installed that the list does not name (CMake's manifest of the
# install, its last line without a line end).
while read -r path || [[ -n "$path" ]]; do
    awk -v path="$path" '$1 == path { found = 1 } END { exit !found }' "$list" ||
        fail "installed but not in installed-files.txt: $path"
done <"$build/install_manifest.txt"
# What the units start.
program="$(readlink -f "$root/usr/bin/brevanto-display")"
[[ -x "$program" && "$program" == "$root/usr/lib/brevanto-display/"* ]] ||
    fail "/usr/bin/brevanto-display does not lead to the program"

# A missing bus must never stop the UI: can0 is wanted, not required.
service="$root/usr/lib/systemd/system/brevanto-display.service"
grep -Eq '^(Requires|BindsTo|Requisite|PartOf)=.*(can0|dbus)' "$service" &&
    fail "the display must not require can0 or D-Bus"
grep -q '^Wants=.*sys-subsystem-net-devices-can0.device' "$service" || fail "can0 not wanted"
grep -q '^Type=notify$' "$service" || fail "not Type=notify"
grep -q '^Restart=always$' "$service" || fail "not Restart=always"
# The environment file leaves the program's production defaults alone.
grep -Eq '^(DISPLAY_|QT_QUICK_BACKEND=)' "$root/etc/default/brevanto-display" &&
    fail "the environment file changes the program's defaults"

# A stand-in for rauc, which only the board has.
if [[ ! -e "$root/usr/bin/rauc" ]]; then
    printf '#!/bin/sh\nexit 0\n' >"$root/usr/bin/rauc"
    chmod +x "$root/usr/bin/rauc"
fi
# verify exits 0 on warnings too: any message is a failure.
messages="$(systemd-analyze verify --root="$root" "${units[@]}" 2>&1)" ||
    fail "systemd-analyze verify: $messages"
[[ -z "$messages" ]] || fail "systemd-analyze verify: $messages"
# The hardening proven on the virtual board must not loosen unnoticed:
# systemd's own rating of the unit, 0 (locked down) to 10 (exposed); the
# display's own user without capabilities is what brings it this low.
rating="$(systemd-analyze security --offline=true --root="$root" brevanto-display.service 2>&1 |
    sed -n 's/.*Overall exposure level for brevanto-display.service: \([0-9.]*\).*/\1/p')"
[[ -n "$rating" ]] || fail "systemd-analyze security gave no rating"
awk -v r="$rating" 'BEGIN { exit !(r <= 2.0) }' || fail "exposure $rating above 2.0"

# The display's user as the postinst makes it (systemd-sysusers and
# systemd-tmpfiles, here on the staging root): a system user in the groups
# of the screen, the touch panel and the sound card, owning /sdcard.
user="$(sed -n 's/^User=//p' "$service")"
[[ -n "$user" ]] || fail "the unit names no User="
mkdir -p "$root/etc"
systemd-sysusers --root="$root" >/dev/null || fail "systemd-sysusers failed"
uid="$(awk -F: -v u="$user" '$1 == u { print $3 }' "$root/etc/passwd")"
[[ -n "$uid" ]] || fail "no user $user made"
(( uid < 1000 )) || fail "$user is no system user (uid $uid)"
for group in video render input audio; do
    awk -F: -v g="$group" -v u="$user" '$1 == g && ("," $4 ",") ~ ("," u ",") { found = 1 }
        END { exit !found }' "$root/etc/group" || fail "$user is not in $group"
done
systemd-tmpfiles --root="$root" --create brevanto-display.conf >/dev/null ||
    fail "systemd-tmpfiles failed"
[[ "$(stat -c %u "$root/sdcard")" == "$uid" ]] || fail "/sdcard does not belong to $user"

# The installed program, started through its link.
export DISPLAY_PROGRAM_UNDER_TEST="$root/usr/bin/brevanto-display"
export DISPLAY_SCREENSHOT_NAME="installed-start"
xvfb-run -a -s "-screen 0 1280x800x24" $emulator "$programstart"
