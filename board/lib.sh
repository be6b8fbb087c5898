#!/usr/bin/env bash
# What the virtual board's image and its update bundles share, sourced by
# board/base-system, board/image and board/bundle: the binfmt registration
# for the build, the development signing keys, and the root file system of a
# slot made from the cached base and a display package.

binfmt_name=""
# The registration is the machine's, not the build's: builds in other clones
# (the image, a bundle, the base system) wait for it here instead of adding
# it twice or taking it away from under one another.
binfmt_lock=/run/lock/brevanto-board-binfmt.lock
unregister_binfmt() {
    if [[ -n "$binfmt_name" && -e /proc/sys/fs/binfmt_misc/$binfmt_name ]]; then
        echo -1 >"/proc/sys/fs/binfmt_misc/$binfmt_name"
        echo "binfmt registration $binfmt_name removed" >&2
    fi
    if [[ -n "$binfmt_name" ]]; then
        flock -u 8
        exec 8>&-
    fi
    binfmt_name=""
}

# Registers arm64 programs with qemu-aarch64-static for this build only. The
# F flag opens the interpreter now, so it also works inside the chroot.
register_binfmt() {
    [[ -n "$binfmt_name" ]] && return
    [[ -e /proc/sys/fs/binfmt_misc/register ]] ||
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    if [[ -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ]]; then
        echo "board: an aarch64 binfmt registration exists already; using it and leaving it" >&2
        return
    fi
    exec 8>"$binfmt_lock"
    if ! flock -n 8; then
        echo "board: another board build holds the binfmt registration; waiting for it" >&2
        flock 8
    fi
    binfmt_name=board-image-aarch64
    local magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
    local mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":$binfmt_name:M::$magic:$mask:/usr/bin/qemu-aarch64-static:F" \
        >/proc/sys/fs/binfmt_misc/register
    echo "binfmt registration $binfmt_name added for the build" >&2
}

# The development key pair and the keyring made from it: made once per
# build machine, kept in build-board/keys/. Bundles are signed with the key;
# images trust the certificate. For development only: a maker substitutes its
# own keyring (RAUC_KEYRING) and signs with its own key (RAUC_KEY, RAUC_CERT);
# the development key must never ship.
development_keys() {
    local keys="$1/keys"
    if [[ ! -f "$keys/development.cert.pem" ]]; then
        mkdir -p "$keys"
        openssl req -x509 -newkey rsa:3072 -nodes -days 3650 -sha256 \
            -subj "/O=Brevanto display development/CN=development bundle signing" \
            -keyout "$keys/development.key.pem" -out "$keys/development.cert.pem" 2>/dev/null
        chmod 600 "$keys/development.key.pem"
    fi
    echo "$keys"
}

# What a slot made by board_rootfs depends on beyond the base: the overlay and
# the package by what it holds (a package built again from the same tree has
# new time stamps but needs no new slot). Part of the image's and the
# bundles' cache keys.
slot_inputs() {
    local deb="$1"
    find "$board/overlay" -type f -print0 | sort -z | xargs -0 cat
    dpkg-deb -f "$deb"
    dpkg-deb --fsys-tarfile "$deb" | tar -xO
}

# board_rootfs BASE_TAR DEB KEYRING DIR: the root file system of one slot.
board_rootfs() {
    local base="$1" deb="$2" keyring="$3" rootfs="$4"
    mkdir -p "$rootfs"
    tar -C "$rootfs" -xpf "$base"
    cp -a "$board/overlay/." "$rootfs/"
    cp "$deb" "$rootfs/tmp/display.deb"
    register_binfmt
    # apt inside the chroot wants /dev and /proc; they are mounted in a mount
    # namespace of this command only and vanish with it.
    unshare --mount --propagation private bash -euo pipefail -c '
        rootfs="$1"
        mount --rbind /dev "$rootfs/dev"
        mount -t proc proc "$rootfs/proc"
        cp /etc/resolv.conf "$rootfs/etc/resolv.conf"
        DEBIAN_FRONTEND=noninteractive chroot "$rootfs" \
            apt-get install -y -q --no-install-recommends /tmp/display.deb
        chroot "$rootfs" apt-get clean
    ' _ "$rootfs" >&2
    rm -f "$rootfs/tmp/display.deb" "$rootfs/etc/resolv.conf"

    # The board's integration, done once per image as on the bed's board: the
    # display's units, the bus interface, the kernel links GRUB loads.
    systemctl --root="$rootfs" enable brevanto-display.service brevanto-display-mark-good.service \
        board-slcan.service systemd-networkd.service >&2
    systemctl --root="$rootfs" mask serial-getty@hvc0.service >&2
    # The bus: the package's example network file at the bed's bit rate, less
    # the restart after bus-off, which an SLCAN adapter cannot do (networkd
    # refuses the whole file otherwise and leaves can0 down).
    mkdir -p "$rootfs/etc/systemd/network"
    sed -e '/^RestartSec=/d' "$rootfs/usr/share/doc/brevanto-display/examples/80-can0.network" \
        >"$rootfs/etc/systemd/network/80-can0.network"
    # The "touch panel" of this board is QEMU's USB tablet, an absolute pointer:
    # Qt's evdev mouse handler reads it, told that its axes are absolute. The
    # rest of the environment file stays as shipped.
    cat >>"$rootfs/etc/default/brevanto-display" <<'EOF'

# Virtual board: the touch panel is the emulator's USB tablet (an absolute
# pointer, read by Qt's evdev mouse handler).
QT_QPA_EVDEV_MOUSE_PARAMETERS=abs
EOF
    mkdir -p "$rootfs/boot/efi" "$rootfs/sdcard"
    local kernel
    kernel="$(cd "$rootfs/boot" && ls vmlinuz-* | sort -V | tail -n1)"
    ln -sfn "boot/$kernel" "$rootfs/vmlinuz"
    ln -sfn "boot/initrd.img-${kernel#vmlinuz-}" "$rootfs/initrd.img"
    [[ -f "$rootfs/boot/initrd.img-${kernel#vmlinuz-}" ]] || { echo "board: no initrd for $kernel" >&2; return 1; }
    # The update service trusts the keyring the bundles are checked against.
    install -D -m 644 "$keyring" "$rootfs/etc/rauc/keyring.pem"
}
