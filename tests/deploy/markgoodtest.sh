#!/usr/bin/env bash
# The mark-good check's decisions, with systemctl and rauc replaced by
# recorders: each poll reads the display's next state from a timeline, and
# the check must mark the slot good exactly when the display stayed up, and
# restart the board (never marking it) when it did not.
#   markgoodtest.sh CHECK
set -euo pipefail
check="$1"
failures=0

# run NAME EXPECTED "WATCH TRIES DEADLINE" TIMELINE...
# The last timeline line holds from then on.
run() {
    local name="$1" expected="$2" figures="$3"
    shift 3
    local dir
    dir="$(mktemp -d)"
    printf '%s\n' "$@" >"$dir/timeline"
    echo 0 >"$dir/polls"
    mkdir "$dir/bin"
    cat >"$dir/bin/systemctl" <<'FAKE'
#!/usr/bin/env bash
dir="$(dirname "$0")/.."
if [[ "$1" == show ]]; then
    n=$(cat "$dir/polls")
    # A new poll starts with its ActiveState question.
    [[ "$3" == ActiveState ]] && { n=$((n + 1)); echo $n >"$dir/polls"; }
    total=$(wc -l <"$dir/timeline")
    line=$(sed -n "$(( n < total ? n : total ))p" "$dir/timeline")
    case "$3" in
        ActiveState) echo "${line%% *}" ;;
        InvocationID) echo "${line#* }" ;;
    esac
else
    echo "systemctl $*" >>"$dir/calls"
fi
FAKE
    printf '#!/bin/sh\necho "rauc $*" >>"%s/calls"\n' "$dir" >"$dir/bin/rauc"
    chmod +x "$dir/bin/systemctl" "$dir/bin/rauc"
    read -r watch tries deadline <<<"$figures"
    PATH="$dir/bin:$PATH" MARK_GOOD_WATCH=$watch MARK_GOOD_TRIES=$tries \
        MARK_GOOD_DEADLINE=$deadline MARK_GOOD_POLL=0.1 timeout 60 "$check" >"$dir/log" 2>&1 || true
    local calls
    calls="$(cat "$dir/calls" 2>/dev/null || true)"
    if [[ "$calls" == "$expected" ]]; then
        echo "PASS: $name"
    else
        echo "FAIL: $name: expected '$expected', got '$calls'"
        sed 's/^/    /' "$dir/log"
        failures=$((failures + 1))
    fi
    rm -rf "$dir"
}

good="rauc status mark-good booted"
reboot="systemctl --no-block reboot"
run "a display that stays up is marked good" "$good" "1 3 60" \
    "activating -" "active one"
run "one crash, then up: marked good, no restart of the board" "$good" "1 3 60" \
    "active one" "activating -" "active two"
run "down before the watch is over: not marked" "$reboot" "30 3 2" \
    "active one" "active one" "active one" "failed -"
run "a restart between two polls is a new start" "$reboot" "30 1 60" \
    "active one" "active two"
run "dies after its first frame each time: the board restarts" "$reboot" "30 3 60" \
    "active one" "failed -" "active two" "failed -" "active three" "failed -" "active four"
run "never ready: the board restarts at the deadline" "$reboot" "1 3 1" \
    "activating -"
exit $((failures > 0))
