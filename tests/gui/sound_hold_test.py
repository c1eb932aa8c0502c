#!/usr/bin/env python3
"""The explosion's sound plays on to its end while the bomb's flash holds the UI thread."""

import os
import subprocess
import sys
import tempfile

from desktop import Recording, require_desktop


def main(program):
    require_desktop()
    recording = Recording(os.path.join(tempfile.mkdtemp(), "explosion.wav"))
    env = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp())
    with recording:
        result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    print(result.stdout.strip())
    assert result.returncode == 0, result.stderr
    held_ms = int(result.stdout.split("for ")[1].split(" ms")[0])
    assert held_ms >= 1000, f"the flash held the thread only {held_ms} ms"

    stats = recording.stats()
    # The file holds 1.8 s of sound (then its silent pad); a stalled stream while the
    # thread is held would leave a gap or cut it short.
    assert stats["longest_sound"] >= 1.5, f"the explosion did not play on: {stats}"
    print(f"sound test: {stats['longest_sound']:.2f} s of unbroken explosion while held {held_ms} ms")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
