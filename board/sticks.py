"""USB stick images for the virtual board, made on the host: mtools writes
into a FAT file system and mkfs.ext4 -d fills an ext4 one from a folder,
without mounting anything; an exFAT one is filled through exfat-fuse in a
mount namespace of its own (see exfat_stick_from_folder)."""

import shutil
import subprocess
import tempfile
import time
from pathlib import Path


def fat_stick(image, label, files, size_mb=None):
    """A FAT32 stick holding `files`, a {path on the stick: host file} map."""
    image = Path(image)
    image.unlink(missing_ok=True)
    content = sum(Path(source).stat().st_size for source in files.values())
    size_mb = size_mb or max(64, content // (1 << 20) + 48)
    subprocess.run(["mkfs.vfat", "-F", "32", "-n", label, "-C", str(image), str(size_mb * 1024)],
                   check=True, stdout=subprocess.DEVNULL)
    folders = sorted({parent for path in files for parent in Path(path).parents
                      if str(parent) not in ("/", ".")}, key=lambda p: len(p.parts))
    for folder in folders:
        subprocess.run(["mmd", "-i", str(image), f"::/{folder}"], check=True)
    for path, source in files.items():
        subprocess.run(["mcopy", "-i", str(image), str(source), f"::/{path}"], check=True)
    return image


def ext4_stick(image, label, files, size_mb=64):
    image = Path(image)
    image.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for path, source in files.items():
            target = Path(folder) / path
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(source, target)
        subprocess.run(["mkfs.ext4", "-q", "-F", "-L", label, "-d", folder, str(image),
                        f"{size_mb}M"], check=True)
    return image


# --- sticks made from a host folder, for a person at the bench ------------

FILESYSTEMS = ("fat32", "exfat", "ext4")
LABEL_LENGTH = {"fat32": 11, "exfat": 11, "ext4": 16}


def folder_bytes(folder):
    return sum(path.stat().st_size for path in Path(folder).rglob("*") if path.is_file())


def stick_from_folder(image, label, folder, filesystem="fat32", size_mb=None):
    """A stick holding a copy of `folder` (empty folders too, so a prepared
    brevanto/service/ comes along), in FAT32, exFAT or ext4; big enough for
    the contents with room to spare (service reports, uploads)."""
    image, folder = Path(image), Path(folder)
    if filesystem not in FILESYSTEMS:
        raise ValueError(f"no stick file system {filesystem}: one of {', '.join(FILESYSTEMS)}")
    label = label[:LABEL_LENGTH[filesystem]]
    size_mb = size_mb or max(64, folder_bytes(folder) * 5 // 4 // (1 << 20) + 48)
    image.unlink(missing_ok=True)
    if filesystem == "fat32":
        subprocess.run(["mkfs.vfat", "-F", "32", "-n", label.upper(), "-C", str(image),
                        str(size_mb * 1024)], check=True, stdout=subprocess.DEVNULL)
        for entry in sorted(folder.iterdir()):
            subprocess.run(["mcopy", "-s", "-Q", "-i", str(image), str(entry), "::/"], check=True)
    elif filesystem == "ext4":
        subprocess.run(["mkfs.ext4", "-q", "-F", "-L", label, "-d", str(folder), str(image),
                        f"{size_mb}M"], check=True)
    else:
        exfat_stick_from_folder(image, label, folder, size_mb)
    return image


def exfat_stick_from_folder(image, label, folder, size_mb):
    """No host tool writes into exFAT without mounting it, and this host's
    kernel has no exFAT: exfat-fuse mounts the stick's loop device on a tmpfs
    of a mount namespace of this command's own, which vanishes with it.
    Unmounting a fuseblk mount waits for the file system to be written
    out; the loop device goes once the last user has let it go."""
    subprocess.run(["truncate", "-s", f"{size_mb}M", str(image)], check=True)
    subprocess.run(["mkfs.exfat", "-L", label, str(image)], check=True,
                   stdout=subprocess.DEVNULL)
    device = subprocess.run(["losetup", "--find", "--show", str(image)], check=True,
                            stdout=subprocess.PIPE, text=True).stdout.strip()
    try:
        subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-euc", """
            work="$(mktemp -d)"
            mount -t tmpfs tmpfs "$work"
            mkdir "$work/stick"
            mount.exfat-fuse "$1" "$work/stick"
            cp -R "$2/." "$work/stick/"
            umount "$work/stick"
            umount "$work"
            rmdir "$work"
        """, "_", device, str(folder)], check=True, stdout=subprocess.DEVNULL)
    finally:
        subprocess.run(["losetup", "--detach", device], check=False)
    # The loop device is cleared once the file system's process has closed it.
    for _ in range(100):
        if not subprocess.run(["losetup", "--associated", str(image)], stdout=subprocess.PIPE,
                              text=True).stdout.strip():
            return
        time.sleep(0.1)
    raise RuntimeError(f"{image} is still attached to a loop device")
