#!/usr/bin/env python3
"""Sound that cannot be played is silence, never a message and never a stop:
- a program folder without Oink.wav: the start is silent, the game runs, and the other
  sounds still play (the Hall of Fame's fanfare);
- no sound server at all: the game starts and plays a whole round with its sounds on."""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from faults_desktop import (HALL_OF_FAME, Recording, SpiedGame, program_folder,  # noqa: E402
                            require_desktop, scramble, wait_for, write_settings)


def missing_wav(build_bin, spy):
    folder = program_folder(build_bin, without=["Oink.wav"])
    config = write_settings(f"[High%20Scores]\nName%201={scramble('Ann')}\n"
                            f"Score%201={scramble('500')}\n")
    records = tempfile.mkdtemp()
    start = Recording(os.path.join(records, "start.wav"))
    with start:
        game = SpiedGame(folder, spy, config_home=config)
        time.sleep(1.0)  # the oink would be heard here
    try:
        _, field = game.play_field()
        fanfare = Recording(os.path.join(records, "fanfare.wav"))
        with fanfare:
            game.keys("alt+g", "h")
            wait_for("the Hall of Fame", lambda: HALL_OF_FAME in game.dialogs())
            time.sleep(1.5)
            game.keys("Return")
            wait_for("the game to be in front again", game.is_active)
        game.start_round(field)
        assert game.alive()
        assert game.messages() == [], game.shown()
    finally:
        game.stop()
    silent, heard = start.stats(), fanfare.stats()
    assert silent["sound_duration"] < 0.05, f"a sound at the start without Oink.wav: {silent}"
    assert heard["sound_duration"] >= 0.5, f"the fanfare was not heard: {heard}"
    print(f"missing Oink.wav: a silent start, no message, the fanfare still heard "
          f"({heard['sound_duration']:.2f} s), a round started")


def no_sound_server(build_bin, spy):
    # Level 10: the quickest round there is.
    config = write_settings("[Options]\nStarting%20Level=10\nSound=True\n")
    env = {"PULSE_SERVER": "unix:/nonexistent/skerrow/native"}
    game = SpiedGame(program_folder(build_bin), spy, config_home=config, env=env)
    try:
        _, field = game.play_field()
        game.start_round(field)
        started = time.monotonic()
        game.finish_round(field)
        lasted = time.monotonic() - started
        game.start_round(field)
        assert game.alive()
        assert game.messages() == [], game.shown()
    finally:
        output = game.stop()
    print(f"no sound server: a whole round of {lasted:.0f} s played, the next one started, "
          "no message")
    said = sorted(set(output.splitlines()))
    if said:
        print("the game said (each line once): " + " | ".join(said))


def main(build_bin, spy):
    require_desktop()
    missing_wav(build_bin, spy)
    no_sound_server(build_bin, spy)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
