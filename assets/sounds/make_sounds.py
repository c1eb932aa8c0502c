#!/usr/bin/env python3
"""Synthesise the game's sound effects as WAV files next to this script.

Only the Python standard library is used so the files can be rebuilt on a
fresh Debian machine. Every sound draws its noise from its own seeded
generator, so the output is byte-identical on every run and independent of
the order in which the sounds are made or of the current directory.

Usage: python3 make_sounds.py
"""

import array
import math
import os
import random
import sys
import wave

SR = 44100
TAU = 2.0 * math.pi
PEAK = 10.0 ** (-3.0 / 20.0)  # -3 dBFS leaves headroom for the mixer
OUT_DIR = os.path.dirname(os.path.abspath(__file__))


def samples(seconds):
    return int(round(seconds * SR))


# ---------------------------------------------------------------- shaping

def pwl(points, smooth=False):
    """Piecewise curve through (time, value) points, as a function of time.

    With smooth=True each segment is eased with a half cosine, which keeps
    pitch contours free of audible corners.
    """
    ts = [p[0] for p in points]
    vs = [p[1] for p in points]

    def curve(t):
        if t <= ts[0]:
            return vs[0]
        if t >= ts[-1]:
            return vs[-1]
        k = 1
        while ts[k] < t:
            k += 1
        u = (t - ts[k - 1]) / (ts[k] - ts[k - 1])
        if smooth:
            u = 0.5 - 0.5 * math.cos(math.pi * u)
        return vs[k - 1] + (vs[k] - vs[k - 1]) * u

    return curve


def render(curve, n, start=0.0):
    return [curve(start + i / SR) for i in range(n)]


def mix_into(dst, src, at=0, gain=1.0):
    end = min(len(dst), at + len(src))
    for i in range(at, end):
        dst[i] += gain * src[i - at]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def white(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# ---------------------------------------------------------------- filters

def _coeffs(kind, f, q, gain_db):
    f = min(max(f, 10.0), 0.45 * SR)
    w0 = TAU * f / SR
    cw = math.cos(w0)
    alpha = math.sin(w0) / (2.0 * q)
    if kind == "lp":
        b0 = b2 = (1.0 - cw) / 2.0
        b1 = 1.0 - cw
        a0, a1, a2 = 1.0 + alpha, -2.0 * cw, 1.0 - alpha
    elif kind == "hp":
        b0 = b2 = (1.0 + cw) / 2.0
        b1 = -(1.0 + cw)
        a0, a1, a2 = 1.0 + alpha, -2.0 * cw, 1.0 - alpha
    elif kind == "bp":  # unity gain at the centre, so formant gains are literal
        b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1.0 + alpha, -2.0 * cw, 1.0 - alpha
    elif kind == "peak":
        a = 10.0 ** (gain_db / 40.0)
        b0, b1, b2 = 1.0 + alpha * a, -2.0 * cw, 1.0 - alpha * a
        a0, a1, a2 = 1.0 + alpha / a, -2.0 * cw, 1.0 - alpha / a
    else:
        raise ValueError(kind)
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(x, kind, freq, q=0.707, gain_db=0.0, start=0.0, block=32):
    """RBJ biquad; freq and q may be functions of time for sweeps.

    Coefficients are refreshed every `block` samples: often enough for
    smooth sweeps, rarely enough to keep pure Python fast.
    """
    f_of = freq if callable(freq) else (lambda t: freq)
    q_of = q if callable(q) else (lambda t: q)
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for s in range(0, len(x), block):
        t = start + s / SR
        b0, b1, b2, a1, a2 = _coeffs(kind, f_of(t), q_of(t), gain_db)
        for i in range(s, min(s + block, len(x))):
            xi = x[i]
            yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, xi, y1, yi
            y[i] = yi
    return y


def one_pole_lp(x, freq):
    k = 1.0 - math.exp(-TAU * freq / SR)
    y, s = [], 0.0
    for v in x:
        s += k * (v - s)
        y.append(s)
    return y


def dc_block(x, freq=25.0):
    r = math.exp(-TAU * freq / SR)
    y, px, py = [], 0.0, 0.0
    for v in x:
        py = v - px + r * py
        px = v
        y.append(py)
    return y


def formant_bank(src, formants):
    """Parallel band-pass resonators: (freq, q, gain) with freq/gain curves."""
    out = [0.0] * len(src)
    for freq, q, gain in formants:
        band = biquad(src, "bp", freq, q)
        if callable(gain):
            g = render(gain, len(src))
            for i, v in enumerate(band):
                out[i] += g[i] * v
        else:
            for i, v in enumerate(band):
                out[i] += gain * v
    return out


# ---------------------------------------------------------------- sources

def saw(freqs, detune=1.0, phase=0.0):
    """Band-limited (PolyBLEP) sawtooth following a per-sample frequency."""
    out, ph = [], phase
    for f in freqs:
        dt = f * detune / SR
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
        v = 2.0 * ph - 1.0
        if ph < dt:
            u = ph / dt
            v -= u + u - u * u - 1.0
        elif ph > 1.0 - dt:
            u = (ph - 1.0) / dt
            v -= u * u + u + u + 1.0
        out.append(v)
    return out


def voice_source(freqs, rng, jitter=0.01, shimmer=0.05, diplo=0.0):
    """Glottal-like buzz: a sawtooth whose cycles vary slightly in length and
    strength. `diplo` weakens every other cycle, the period-doubling that
    makes grunts and growls sound rough instead of sung."""
    out = []
    ph = 0.0
    amp = 1.0
    cycle = 0
    wobble = 1.0
    for f in freqs:
        dt = f * wobble / SR
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
            cycle += 1
            wobble = 1.0 + jitter * rng.gauss(0.0, 1.0)
            amp = (1.0 - diplo if cycle % 2 else 1.0) * (1.0 + shimmer * rng.gauss(0.0, 1.0))
        v = 2.0 * ph - 1.0
        if ph < dt:
            u = ph / dt
            v -= u + u - u * u - 1.0
        elif ph > 1.0 - dt:
            u = (ph - 1.0) / dt
            v -= u * u + u + u + 1.0
        out.append(amp * v)
    return out


def bell_note(freq, partials, length, attack=0.002, detune_beat=0.0):
    """Additive struck-bar tone: (ratio, amp, decay) per partial, each with
    its own exponential decay so the tone darkens as it rings."""
    n = samples(length)
    out = [0.0] * n
    na = max(1, samples(attack))
    voices = list(partials)
    if detune_beat:
        # a faint twin of the fundamental gives the slow shimmer of real bells
        r, a, d = partials[0]
        voices.append((r * (1.0 + detune_beat), a * 0.35, d))
    for ratio, amp, decay in voices:
        w = TAU * freq * ratio / SR
        if freq * ratio > 0.45 * SR:
            continue
        k = math.exp(-1.0 / (decay * SR))
        e = amp
        for i in range(n):
            out[i] += e * math.sin(w * i)
            e *= k
    for i in range(min(na, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / na)
    return out


# ---------------------------------------------------------------- finishing

def finish(x, fade_in=0.003, fade_out=0.03, floor_db=-54.0):
    """Remove DC, trim the inaudible tail, add click-free fades, set the peak."""
    x = dc_block(x)
    peak = max(abs(v) for v in x) or 1.0
    limit = peak * 10.0 ** (floor_db / 20.0)
    last = len(x) - 1
    while last > 0 and abs(x[last]) < limit:
        last -= 1
    x = x[: last + 1]
    ni = min(samples(fade_in), len(x))
    for i in range(ni):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / ni)
    no = min(samples(fade_out), len(x))
    for i in range(no):
        x[len(x) - no + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / no)
    peak = max(abs(v) for v in x) or 1.0
    return [v * PEAK / peak for v in x]


# Qt's QSoundEffect stops about 0.2 s before the end of a file; the silence keeps the end
# of every sound audible.
TAIL_PAD_SECONDS = 0.3


def write_wav(name, x):
    x = list(x) + [0.0] * int(TAIL_PAD_SECONDS * SR)
    pcm = array.array("h", (int(round(v * 32767.0)) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(os.path.join(OUT_DIR, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


# ---------------------------------------------------------------- the sounds

def oink():
    rng = random.Random(1001)
    dur = 0.50
    n = samples(dur)
    # cheerful rise-fall: up like a question, then dropping into the nasal "nk"
    f0 = pwl([(0.0, 160), (0.05, 215), (0.15, 295), (0.28, 240),
              (0.42, 165), (dur, 140)], smooth=True)
    buzz = voice_source(render(f0, n), rng, jitter=0.03, shimmer=0.12, diplo=0.45)
    # pre-emphasis flattens the sawtooth towards a pulse train: the buzz of
    # a snout rather than the hum of a throat
    buzz = [b - 0.85 * a for a, b in zip([0.0] + buzz[:-1], buzz)]
    breath = biquad(white(rng, n), "hp", 1500, 0.7)
    src = [s + 0.18 * b for s, b in zip(buzz, breath)]
    # "o" gliding to "i", closing to a velar nasal at the end
    f1 = pwl([(0.0, 480), (0.12, 560), (0.30, 400), (dur, 320)], smooth=True)
    f2 = pwl([(0.0, 820), (0.14, 880), (0.34, 1800), (dur, 2100)], smooth=True)
    f3 = pwl([(0.0, 2350), (0.30, 2650), (dur, 2500)], smooth=True)
    mouth = pwl([(0.0, 1.0), (0.34, 1.0), (0.44, 0.25), (dur, 0.15)])
    voice = formant_bank(src, [
        (260, 3.0, 0.5),                         # nasal murmur
        (f1, 4.0, lambda t: 1.0 * mouth(t)),
        (f2, 6.0, lambda t: 0.8 * mouth(t)),
        (f3, 8.0, lambda t: 0.5 * mouth(t)),
        (3700, 7.0, lambda t: 0.25 * mouth(t)),
    ])
    # the nasal passage takes out a band between the first two formants
    voice = biquad(voice, "peak", 1250, 3.0, gain_db=-6.0)
    env = render(pwl([(0.0, 0.0), (0.025, 1.0), (0.30, 0.95), (0.40, 0.55),
                      (0.46, 0.12), (dur, 0.0)], smooth=True), n)
    out = mul(voice, env)
    # a soft velar release: the "k" of the oink
    kn = samples(0.03)
    k = biquad(white(rng, kn), "bp", 2600, 2.0)
    at = samples(0.455)
    k = [v * math.exp(-i / (0.007 * SR)) for i, v in enumerate(k)]
    mix_into(out, k, at, 0.22 * max(abs(v) for v in out))
    return finish(out, fade_out=0.02)


def rocket():
    rng = random.Random(2002)
    dur = 1.08
    n = samples(dur)
    out = [0.0] * n

    # ignition: a dull pop with a short crack on top
    pn = samples(0.10)
    crack = biquad(white(rng, pn), "lp", 3500, 0.7)
    ph = 0.0
    for i in range(pn):
        t = i / SR
        ph += TAU * (55.0 + 160.0 * math.exp(-t / 0.02)) / SR
        out[i] += 0.9 * crack[i] * math.exp(-t / 0.008)
        out[i] += 0.9 * math.sin(ph) * math.exp(-t / 0.03)

    # the whoosh: noise through a band that climbs as the pig speeds away
    def centre(t):
        u = min(1.0, max(0.0, (t - 0.03) / 1.0))
        return 260.0 * 16.0 ** (u ** 1.3)

    noise = white(rng, n)
    band = biquad(noise, "bp", centre, 1.8)
    upper = biquad(noise, "bp", lambda t: 2.3 * centre(t), 3.0)
    burn = biquad(white(rng, n), "lp", lambda t: 220.0 + 300.0 * t, 0.8)
    swell = pwl([(0.0, 0.0), (0.03, 0.15), (0.22, 1.0), (0.62, 1.0),
                 (0.90, 0.45), (dur, 0.0)], smooth=True)
    burn_env = pwl([(0.0, 0.0), (0.03, 1.0), (0.35, 0.6), (dur, 0.0)], smooth=True)

    # sparse sputter from the exhaust
    sputter = [0.0] * n
    for i in range(n):
        if rng.random() < 250.0 / SR:
            sputter[i] = rng.choice((-1.0, 1.0)) * rng.uniform(0.4, 1.0)
    sputter = biquad(sputter, "bp", 1800, 1.2)

    whistle_ph = 0.0
    for i in range(n):
        t = i / SR
        s = swell(t)
        whistle_ph += TAU * 0.5 * centre(t) * (1.0 + 0.01 * math.sin(TAU * 9.0 * t)) / SR
        out[i] += s * (1.6 * band[i] + 0.5 * upper[i] + 0.5 * sputter[i]
                       + 0.04 * math.sin(whistle_ph))
        out[i] += 2.2 * burn[i] * burn_env(t)
    return finish(out, fade_out=0.06)


GLOCK = [(1.0, 1.0, 0.40), (2.756, 0.30, 0.09), (5.404, 0.10, 0.03), (8.933, 0.03, 0.012)]


def jingle():
    rng = random.Random(3003)
    c6 = 1046.5
    semis = [0, 4, 7, 12, 16]           # C E G C E: a bright major climb
    step = 0.075
    dur = 1.10
    out = [0.0] * samples(dur)
    for k, s in enumerate(semis):
        f = c6 * 2.0 ** (s / 12.0)
        last = k == len(semis) - 1
        partials = [(r, a, d * (1.6 if last else 1.0)) for r, a, d in GLOCK]
        tone = bell_note(f, partials, dur - k * step, attack=0.0015, detune_beat=0.0015)
        # mallet tick
        tick = biquad(white(rng, samples(0.006)), "hp", 4000, 0.7)
        tick = [v * math.exp(-i / (0.0012 * SR)) for i, v in enumerate(tick)]
        at = samples(k * step)
        gain = 0.8 + 0.05 * k
        mix_into(out, tone, at, gain)
        mix_into(out, tick, at, 0.25)
    # the top line of the chord rings on under the last note
    mix_into(out, bell_note(c6 * 2.0 ** (7 / 12.0) * 2.0, GLOCK, dur - 4 * step), samples(4 * step), 0.25)
    return finish(out, fade_out=0.15)


def coughing():
    rng = random.Random(4004)
    dur = 1.02
    out = [0.0] * samples(dur)
    for at, gain, pitch in ((0.00, 1.00, 230), (0.33, 0.85, 215), (0.62, 0.72, 200)):
        n = samples(0.30)
        f1 = rng.uniform(620, 740)
        f2 = rng.uniform(1150, 1400)
        f3 = rng.uniform(2400, 2750)
        hiss = formant_bank(white(rng, n), [(f1, 4.0, 1.0), (f2, 6.0, 0.8),
                                            (f3, 7.0, 0.45), (4200, 2.5, 0.2)])
        # a rough, short voiced bark inside the cough
        f0 = pwl([(0.0, pitch), (0.12, pitch * 0.75)])
        buzz = voice_source(render(f0, n), rng, jitter=0.04, shimmer=0.2, diplo=0.5)
        buzz = formant_bank(buzz, [(f1, 6.0, 1.0), (f2, 9.0, 0.5), (f3, 10.0, 0.25)])
        chest = biquad(white(rng, n), "lp", 380, 0.9)
        c = [0.0] * n
        for i in range(n):
            t = i / SR
            rise = min(1.0, t / 0.004)
            e_noise = rise * (0.55 * math.exp(-t / 0.006) + 0.7 * math.exp(-t / 0.045)
                              + 0.18 * math.exp(-t / 0.14))
            e_buzz = (t / 0.02) * math.exp(1.0 - t / 0.02) if t < 0.2 else 0.0
            e_chest = rise * math.exp(-t / 0.035)
            c[i] = 1.1 * e_noise * hiss[i] + 0.22 * e_buzz * buzz[i] + 1.6 * e_chest * chest[i]
        mix_into(out, c, samples(at), gain)
    return finish(out, fade_out=0.05)


def aargh():
    rng = random.Random(5005)
    dur = 0.82
    n = samples(dur)
    # a shriek that sags as the breath runs out
    f0 = pwl([(0.0, 360), (0.06, 420), (0.30, 330), (0.60, 220), (dur, 170)], smooth=True)
    vib_depth = pwl([(0.0, 0.0), (0.15, 0.0), (0.45, 0.035), (dur, 0.05)])
    freqs = [f0(t) * (1.0 + vib_depth(t) * math.sin(TAU * 6.5 * t))
             for t in (i / SR for i in range(n))]
    rough = pwl([(0.0, 0.1), (0.3, 0.3), (dur, 0.55)])
    src = voice_source(freqs, rng, jitter=0.015, shimmer=0.08, diplo=0.0)
    # growl: a fast flutter in loudness that deepens towards the end
    growl_ph = 0.0
    for i in range(n):
        t = i / SR
        growl_ph += TAU * 33.0 * (1.0 + 0.2 * math.sin(TAU * 3.0 * t)) / SR
        src[i] *= 1.0 - rough(t) * (0.5 + 0.5 * math.sin(growl_ph))
    breath = white(rng, n)
    breathy = pwl([(0.0, 0.04), (0.55, 0.06), (dur, 0.45)])
    src = [s + breathy(i / SR) * b for i, (s, b) in enumerate(zip(src, breath))]
    # open "aa"; the third formant falls at the end for the "rgh"
    f1 = pwl([(0.0, 760), (0.5, 800), (dur, 640)], smooth=True)
    f2 = pwl([(0.0, 1250), (0.5, 1200), (dur, 1150)], smooth=True)
    f3 = pwl([(0.0, 2650), (0.45, 2600), (dur, 1750)], smooth=True)
    voice = formant_bank(src, [(f1, 6.0, 1.0), (f2, 9.0, 0.7), (f3, 11.0, 0.40),
                               (3500, 12.0, 0.22), (4600, 12.0, 0.10)])
    env = render(pwl([(0.0, 0.0), (0.04, 1.0), (0.50, 0.9), (0.70, 0.45),
                      (dur, 0.0)], smooth=True), n)
    return finish(mul(voice, env), fade_out=0.04)


def xplosion():
    rng = random.Random(6006)
    dur = 1.85
    n = samples(dur)
    out = [0.0] * n

    # the crack: bright and very short
    cn = samples(0.08)
    crack = biquad(white(rng, cn), "hp", 600, 0.7)
    for i in range(cn):
        out[i] += 1.4 * crack[i] * math.exp(-i / (0.012 * SR))

    # the thump: a pitch-dropping low body blow
    ph = 0.0
    for i in range(samples(0.7)):
        t = i / SR
        ph += TAU * (48.0 + 90.0 * math.exp(-t / 0.06)) / SR
        out[i] += 1.1 * math.sin(ph) * math.exp(-t / 0.22)

    # the rumble: brownish noise whose brightness dies away, rolling in level
    brown, s = [], 0.0
    for v in white(rng, n):
        s = 0.995 * s + v
        brown.append(s * 0.08)
    cutoff = lambda t: 320.0 + 2400.0 * math.exp(-t / 0.3)
    rumble = biquad(brown, "lp", cutoff, 0.9)
    rumble = biquad(rumble, "lp", cutoff, 0.7)
    # a mid-range roar keeps the blast audible on small laptop speakers,
    # which reproduce almost nothing of the sub-bass rumble
    roar = biquad(white(rng, n), "bp", lambda t: 260.0 + 700.0 * math.exp(-t / 0.5), 0.8)
    roll = one_pole_lp(white(rng, n), 6.0)
    roll_peak = max(abs(v) for v in roll)
    level = pwl([(0.0, 0.0), (0.02, 1.0), (0.5, 0.85), (1.3, 0.45), (dur, 0.0)], smooth=True)
    for i in range(n):
        t = i / SR
        wobble = 0.7 + 0.3 * roll[i] / roll_peak
        out[i] += level(t) * wobble * (1.3 * rumble[i] + 0.9 * roar[i] * math.exp(-t / 1.2))

    # falling debris: scattered crackles that thin out
    debris = [0.0] * n
    for i in range(samples(1.3)):
        t = i / SR
        if rng.random() < 60.0 * math.exp(-t / 0.4) / SR:
            size = rng.uniform(0.3, 1.0) * math.exp(-t / 0.6)
            for j in range(samples(0.004)):
                if i + j < n:
                    debris[i + j] += size * rng.uniform(-1.0, 1.0) * math.exp(-j / (0.0012 * SR))
    debris = biquad(debris, "bp", 1500, 0.9)
    mix_into(out, debris, 0, 1.8)

    # gentle saturation gives the blast weight and keeps the tail up front
    peak = max(abs(v) for v in out)
    drive = 2.2
    out = [math.tanh(drive * v / peak) / math.tanh(drive) for v in out]
    return finish(out, fade_out=0.25)


CHIME = [(1.0, 1.0, 0.75), (2.0, 0.18, 0.35), (2.756, 0.22, 0.18),
         (5.404, 0.06, 0.06), (8.933, 0.02, 0.02)]


def ding_dong():
    dur = 1.42
    out = [0.0] * samples(dur)
    e5, c5 = 659.26, 523.25  # a falling major third, the doorbell interval
    mix_into(out, bell_note(e5, CHIME, dur, attack=0.003, detune_beat=0.002), 0, 0.9)
    slower = [(r, a, d * 1.2) for r, a, d in CHIME]
    mix_into(out, bell_note(c5, slower, dur - 0.48, attack=0.003, detune_beat=0.0018),
             samples(0.48), 1.0)
    return finish(out, fade_out=0.25)


def brass_note(freq, length, rng, release=0.08, vibrato=True, swell=0.0):
    """Two slightly detuned sawtooths through a low-pass that opens with the
    loudness, the way a brass bell brightens when blown harder."""
    n = samples(length + release)
    env = []
    for i in range(n):
        t = i / SR
        a = 1.0 - math.exp(-t / 0.018)
        a *= 1.0 + 0.22 * (t / 0.05) * math.exp(1.0 - t / 0.05)  # the brassy "blat"
        a *= 1.0 - swell + swell * min(1.0, t / length)  # a held note grows
        if t > length:
            a *= max(0.0, 1.0 - (t - length) / release)
        env.append(a)
    freqs = []
    for i in range(n):
        t = i / SR
        scoop = 1.0 - 0.025 * math.exp(-t / 0.02)
        vib = 0.006 * math.sin(TAU * 5.5 * t) * min(1.0, max(0.0, (t - 0.25) / 0.2)) if vibrato else 0.0
        freqs.append(freq * scoop * (1.0 + vib))
    tone = [0.5 * (a + b) for a, b in zip(saw(freqs, 0.998, rng.random()),
                                           saw(freqs, 1.002, rng.random()))]
    bright = [freq * 1.2 + 6.0 * freq * e for e in env]
    tone = biquad(tone, "lp", lambda t: bright[min(n - 1, samples(t))], 0.9)
    return mul(tone, env)


def fanfare():
    rng = random.Random(7007)
    c5 = 523.25
    note = lambda semis: c5 * 2.0 ** (semis / 12.0)
    hold = 0.90
    dur = 0.36 + hold + 0.1
    out = [0.0] * samples(dur)
    for k, s in enumerate((0, 4, 7)):        # C E G, tongued
        mix_into(out, brass_note(note(s), 0.085, rng, release=0.03, vibrato=False),
                 samples(0.12 * k), 0.9)
    mix_into(out, brass_note(note(12), hold, rng, swell=0.2), samples(0.36), 1.0)
    for s, g in ((0, 0.45), (4, 0.40), (7, 0.45)):   # the triad holds under it
        mix_into(out, brass_note(note(s), hold, rng, swell=0.2), samples(0.36), g)
    # a touch of hall so the final chord does not stop dead
    echo = [0.0] * len(out)
    for d, g in ((0.031, 0.22), (0.047, 0.16), (0.071, 0.11)):
        mix_into(echo, out, samples(d), g)
    out = [a + b for a, b in zip(out, one_pole_lp(echo, 3000))]
    return finish(out, fade_out=0.08)


def ding():
    # soft mallet, little upper-partial energy: heard on every catch
    partials = [(1.0, 1.0, 0.085), (2.0, 0.10, 0.05), (2.756, 0.08, 0.025), (5.404, 0.015, 0.01)]
    out = bell_note(1318.5, partials, 0.32, attack=0.004, detune_beat=0.0025)
    return finish(out, fade_out=0.06)


SOUNDS = [
    # name, maker, shortest and longest acceptable length in seconds
    ("Oink.wav", oink, 0.4, 0.7),
    ("Rocket.wav", rocket, 0.8, 1.2),
    ("Jingle.wav", jingle, 0.8, 1.2),
    ("Coughing.wav", coughing, 0.8, 1.2),
    ("Aargh.wav", aargh, 0.6, 0.9),
    ("Xplosion.wav", xplosion, 1.6, 2.0),
    ("DingDong.wav", ding_dong, 1.0, 1.5),
    ("Fanfare.wav", fanfare, 1.0, 1.6),
    ("Ding.wav", ding, 0.2, 0.4),
]


def main():
    failed = False
    for name, make, shortest, longest in SOUNDS:
        x = make()
        length = len(x) / SR
        ok = shortest <= length <= longest
        failed |= not ok
        write_wav(name, x)
        print(f"{name:14s} {length:5.2f} s{'' if ok else '  OUT OF RANGE'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
