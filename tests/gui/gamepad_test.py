#!/usr/bin/env python3
"""The gamepad test program (GamepadTest.cpp: a whole game with SDL's virtual controller)
on one desktop: the test display with openbox, or a headless sway with the game as a
native Wayland client."""

import os
import subprocess
import sys

from desktop import open_desktop, require_desktop


def main(program, name):
    require_desktop()
    with open_desktop(name) as desktop:
        env = desktop.client_env(dict(os.environ))
        result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=300)
    print(result.stdout.strip())
    assert result.returncode == 0, f"the gamepad test failed on {name}:\n{result.stderr}"


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "openbox")
