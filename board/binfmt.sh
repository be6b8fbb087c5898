#!/usr/bin/env bash
# Registers qemu-aarch64-static for arm64 programs while a board build runs,
# and removes the registration again when the build ends, however it ends.
# Sourced by board/base-system and board/image.

binfmt_name=""
unregister_binfmt() {
    if [[ -n "$binfmt_name" && -e /proc/sys/fs/binfmt_misc/$binfmt_name ]]; then
        echo -1 >"/proc/sys/fs/binfmt_misc/$binfmt_name"
        echo "binfmt registration $binfmt_name removed" >&2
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
        echo "an aarch64 binfmt registration exists already; using it and leaving it" >&2
        return
    fi
    binfmt_name=board-image-aarch64
    local magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
    local mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":$binfmt_name:M::$magic:$mask:/usr/bin/qemu-aarch64-static:F" \
        >/proc/sys/fs/binfmt_misc/register
    echo "binfmt registration $binfmt_name added for the build" >&2
}

