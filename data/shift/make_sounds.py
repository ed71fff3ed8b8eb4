#!/usr/bin/env python3
"""Synthesises the shift's sound effects into sounds/ (16-bit mono WAVE, 22050 Hz).

Nothing is recorded or downloaded: each effect is a few lines of arithmetic, so a sound can be
tuned here and written again with `python3 data/shift/make_sounds.py`.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def envelope(t, length, attack=0.005, release=0.05):
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(rise, fall))


def tone(length, frequency, decay=0.0, harmonics=((1, 1.0),)):
    samples = []
    for i in range(int(length * RATE)):
        t = i / RATE
        value = sum(weight * math.sin(2 * math.pi * frequency * k * t) for k, weight in harmonics)
        samples.append(value * math.exp(-decay * t) * envelope(t, length))
    return samples


def clunk(length, frequency, seed):
    # A short knock: a falling low tone under a burst of noise, like metal on metal.
    noise = random.Random(seed)
    samples = []
    for i in range(int(length * RATE)):
        t = i / RATE
        body = math.sin(2 * math.pi * frequency * (1 - 0.4 * t / length) * t) * math.exp(-18 * t)
        hit = noise.uniform(-1, 1) * math.exp(-70 * t)
        samples.append((body + 0.6 * hit) * envelope(t, length, 0.001, 0.02))
    return samples


def filling_loop(length):
    # Flowing fuel: filtered noise with a slow gurgle. Starts and ends near silence so it loops.
    noise = random.Random(7)
    samples, low = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        low += 0.08 * (noise.uniform(-1, 1) - low)
        gurgle = 0.7 + 0.3 * math.sin(2 * math.pi * 6 * t)
        samples.append(low * gurgle * envelope(t, length, 0.02, 0.02))
    return samples


def coin():
    return tone(0.09, 1318.5, 8) + tone(0.32, 1760.0, 9, ((1, 1.0), (2, 0.3)))


def deny():
    samples = []
    for i in range(int(0.35 * RATE)):
        t = i / RATE
        square = 1.0 if math.sin(2 * math.pi * 110 * t) >= 0 else -1.0
        samples.append(square * 0.6 * envelope(t, 0.35, 0.005, 0.06))
    return samples


def main():
    os.makedirs(HERE, exist_ok=True)
    write("hose_in", clunk(0.25, 180, 1))
    write("hose_out", clunk(0.22, 240, 2))
    write("filling", filling_loop(1.0))
    write("filling_end", tone(0.12, 880) + [0.0] * int(0.06 * RATE) + tone(0.2, 1175, 4))
    write("coin", coin())
    write("deny", deny())


if __name__ == "__main__":
    main()
