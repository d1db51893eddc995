#!/usr/bin/env python3
"""Generate Varimbo's two answer sounds.

    data/note/rok.wav  short bright "right" chime: two quick rising sine
                       tones (A5 then E6) with a soft exponential decay
    data/note/rko.wav  short low "wrong" buzz: two slightly detuned,
                       band-limited square waves around A2 with a small
                       downward glide

Both files are PCM 16-bit mono, 22050 Hz, a few KB each, peaking near
the level of the program's exercise notes (about -10 dBFS).  Every sound
starts and ends exactly at zero, with a short fade-in and fade-out, so
there are no clicks.  The output is deterministic: running the script
again rewrites byte-identical files.

Only the Python 3 standard library is used (wave, struct, math).

Usage:
    python3 tools/make_answer_sounds.py [output_folder]

The default output folder is data/note/ next to this tools/ folder.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050          # samples per second
TWO_PI = 2.0 * math.pi
# Peaks as a fraction of full scale: near -10 dBFS, the level of the synthesizer's exercise
# notes, so that neither answer sound startles. The buzz sounds louder than the chime at the
# same peak, so it peaks a little lower (-12 dBFS).
RIGHT_PEAK = 0.32
WRONG_PEAK = 0.25


def fade(i, n, fade_in, fade_out):
    """Raised-cosine fade-in over fade_in samples, fade-out over fade_out."""
    g = 1.0
    if i < fade_in:
        g *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    left = n - 1 - i
    if left < fade_out:
        g *= 0.5 - 0.5 * math.cos(math.pi * max(left, 0) / fade_out)
    return g


def chime_tone(t, freq, start, length, decay):
    """One sine partial group starting at `start` seconds, silent before.

    A fundamental plus a quiet octave and twelfth give the chime its
    brightness; the exponential decay makes it ring out softly.
    """
    local = t - start
    if local < 0.0 or local >= length:
        return 0.0
    attack = 0.004                     # 4 ms soft attack of each tone
    env = math.exp(-local / decay)
    if local < attack:
        env *= 0.5 - 0.5 * math.cos(math.pi * local / attack)
    tail = 0.012                       # 12 ms release at the tone's end
    if length - local < tail:
        env *= 0.5 - 0.5 * math.cos(math.pi * (length - local) / tail)
    phase = TWO_PI * freq * local
    return env * (math.sin(phase)
                  + 0.30 * math.sin(2.0 * phase)
                  + 0.12 * math.sin(3.0 * phase))


def make_right(duration=0.30):
    """Two quick rising tones: A5 (880 Hz) then E6 (1318.5 Hz)."""
    n = int(RATE * duration)
    out = []
    for i in range(n):
        t = i / RATE
        s = (chime_tone(t, 880.0, 0.000, 0.150, 0.060)
             + chime_tone(t, 1318.51, 0.085, 0.215, 0.075))
        out.append(s * fade(i, n, int(0.002 * RATE), int(0.020 * RATE)))
    return normalise(out, RIGHT_PEAK)


def square_band_limited(phase, freq, ceiling):
    """Square wave from odd harmonics, only those below `ceiling` Hz."""
    s = 0.0
    k = 1
    while k * freq < ceiling:
        s += math.sin(k * phase) / k
        k += 2
    return s


def make_wrong(duration=0.35):
    """A low buzz: two detuned square-ish waves gliding from ~123 to ~104 Hz."""
    n = int(RATE * duration)
    ceiling = 3000.0                   # keep the buzz dull and alias-free
    p1 = p2 = 0.0
    out = []
    for i in range(n):
        x = i / (n - 1)
        f1 = 123.0 - 19.0 * x          # slight downward glide: "no"
        f2 = f1 * 1.045                # detuned partner: rough beating
        s = (square_band_limited(p1, f1, ceiling)
             + 0.8 * square_band_limited(p2, f2, ceiling))
        env = 1.0 - 0.35 * x           # gentle loss of level
        out.append(s * env * fade(i, n, int(0.008 * RATE), int(0.080 * RATE)))
        p1 += TWO_PI * f1 / RATE
        p2 += TWO_PI * f2 / RATE
    return normalise(out, WRONG_PEAK)


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    k = peak / top
    return [s * k for s in samples]


def write_wav(path, samples):
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, int(round(s * 32767.0)))))
        for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data", "note")
    folder = os.path.normpath(folder)
    os.makedirs(folder, exist_ok=True)
    for name, samples in (("rok.wav", make_right()), ("rko.wav", make_wrong())):
        path = os.path.join(folder, name)
        write_wav(path, samples)
        print("%s: %d samples, %.3f s, %d bytes"
              % (path, len(samples), len(samples) / RATE, os.path.getsize(path)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
