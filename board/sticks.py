"""USB stick images for the virtual board, made on the host without mounting
anything: mtools writes into a FAT file system, mkfs.ext4 -d fills an ext4
one from a folder."""

import shutil
import subprocess
import tempfile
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
