"""USB sticks against the real UDisks2: hot-plugged through QMP while the
display runs, mounted by the display through UDisks2, judged by it, and
looked at from outside the display's service (/proc/mounts of the guest)."""

import time

from sticks import ext4_stick, fat_stick
from conftest import stick_mount_options


def wait_for_mount(board, label, timeout=90):
    return board.wait_until(lambda: stick_mount_options(board, label), timeout,
                            what=f"the stick {label} to be mounted")


def test_a_second_usable_stick_is_remounted_read_only(ready_board, figures, tmp_path):
    board = ready_board
    picture = tmp_path / "sun.png"
    picture.write_bytes(bytes(range(256)) * 64)
    first = fat_stick(tmp_path / "first.img", "FIRST", {"brevanto/media/sun.png": picture})
    second = fat_stick(tmp_path / "second.img", "SECOND", {"brevanto/media/sun.png": picture})
    board.plug_stick(first, "first")
    try:
        plugged = time.monotonic()
        wait_for_mount(board, "FIRST")
        figures["stick plugged to mounted by the display (s)"] = round(
            time.monotonic() - plugged, 1)
        board.plug_stick(second, "second")
        try:
            board.wait_until(lambda: "ro" in (stick_mount_options(board, "SECOND") or []), 90,
                             what="the second stick to be remounted read-only")
            # The stick in use stays as UDisks2 mounted it.
            assert "rw" in stick_mount_options(board, "FIRST")
        finally:
            board.pull_stick("second")
    finally:
        board.pull_stick("first")


def test_a_label_with_shell_syntax_runs_nothing(ready_board, tmp_path):
    board = ready_board
    # Through a shell this would create /y (a service's working directory
    # is the root).
    label = "x;touch y"
    board.run("rm", "-f", "/y")
    stick = ext4_stick(tmp_path / "shell.img", label, {"readme.txt": __file__})
    board.plug_stick(stick, "shell")
    try:
        # No folder of the display's: the stick is remounted read-only, its
        # mount point handed to mount(8) as one argument.
        board.wait_until(lambda: "ro" in (stick_mount_options(board, label) or []), 90,
                         what="the stick to be remounted read-only")
        assert board.agent.run(["test", "-e", "/y"])[0] != 0
    finally:
        board.pull_stick("shell")
